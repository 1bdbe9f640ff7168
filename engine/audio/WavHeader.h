#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace engine {

// What a WAV file's header says about its sound: enough to know its length without decoding it.
// PCM (8, 16, 24, 32 bits) and 32-bit float data.
struct WavHeader {
    int channels = 0;
    int sampleRate = 0; // frames per second
    int bitsPerSample = 0;
    bool floatingPoint = false;
    uint32_t dataBytes = 0;
    size_t dataOffset = 0; // bytes from the start of the file

    uint32_t frames() const;
    double seconds() const;

    // False with a reason in `error` for anything that is not a complete, supported WAV file.
    static bool Parse(std::span<const uint8_t> bytes, WavHeader& out, std::string& error);
    static bool ReadFile(const std::filesystem::path& file, WavHeader& out, std::string& error);
};

} // namespace engine
