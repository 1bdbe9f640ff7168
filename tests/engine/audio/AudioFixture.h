/*
 * Gives the audio tests a registered set of audio types, a temporary content root and helpers that
 * fill it. A test builds WAV bytes with Wav, stores them or JSON text with Write, and loads them
 * by a name relative to that root.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioTypes.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace audio_tests {

// A clean world with its own content folder for the mixer, clip and WAV files a test writes.
class AudioFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterAudioTypes();
        root_ = testing_support::MakeTempFolder("ll-audio");
        engine::AssetDatabase::SetContentRoot(root_);
    }
    void TearDown() override {
        // The world goes first, so the folder is deleted only after the base fixture has finished.
        EngineFixture::TearDown();
        std::filesystem::remove_all(root_);
    }

    void Write(const std::string& name, const std::string& text) {
        // Binary mode keeps WAV bytes that look like line ends from being translated.
        std::ofstream(root_ / name, std::ios::binary) << text;
    }

    // A mono 16-bit PCM WAV file of `frames` silent frames.
    static std::string Wav(uint32_t frames, uint32_t rate) {
        const uint32_t data = frames * 2;
        std::string out = "RIFF";
        // WAV numbers are little-endian, so the low byte goes first whatever the host's byte
        // order.
        const auto u32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i) {
                out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
            }
        };
        const auto u16 = [&](uint16_t v) {
            out.push_back(static_cast<char>(v & 0xFF));
            out.push_back(static_cast<char>(v >> 8));
        };
        // The RIFF size leaves out its own first 8 bytes: 100 frames give 236 for a 244-byte file.
        u32(36 + data);
        out += "WAVEfmt ";
        u32(16);
        u16(1);
        u16(1);
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        out += "data";
        u32(data);
        out.append(data, '\0');
        return out;
    }

    std::filesystem::path root_;
};

} // namespace audio_tests
