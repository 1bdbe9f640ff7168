/*
 * Checks that a clip takes its length, rate, channels and frame count from the WAV data, and that
 * a damaged WAV yields a null clip and one error. LoadClip writes a WAV and the JSON asset that
 * names it into the fixture's temporary folder, then loads the JSON. The last test points the
 * content root at the game's own assets and checks the sounds and the mixer there.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/WavHeader.h"

#include "tests/engine/audio/AudioFixture.h"

namespace audio_tests {
namespace {

class AudioClipTest : public AudioFixture {
protected:
    engine::AudioClip* LoadClip(const std::string& wav, std::vector<engine::LoadError>& errors) {
        // Each call reuses the same two file names, so earlier assets are unloaded before the
        // files are replaced and loaded again.
        engine::AssetDatabase::UnloadAll();
        Write("Beep.wav", wav);
        Write("Beep.json", R"({"type": "AudioClip", "fields": {"file": "Beep.wav"}})");
        return engine::AudioClip::Load("Beep.json", errors);
    }
};

TEST_F(AudioClipTest, LengthComesFromTheWavHeader) {
    std::vector<engine::LoadError> errors;
    // 11025 frames at 22050 frames per second last 0.5 s.
    engine::AudioClip* clip = LoadClip(Wav(11025, 22050), errors);
    ASSERT_NE(clip, nullptr) << (errors.empty() ? "" : errors.front().ToString());
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->samples(), 11025);
}

TEST_F(AudioClipTest, BrokenWavFilesAreRefused) {
    const std::string good = Wav(100, 22050);
    std::string floats16 = good;
    // Byte 20 is the low byte of the format code: 12 bytes of RIFF header, 4 of "fmt " and 4 of
    // chunk size come before it.
    floats16[20] = 3; // format code 3 (float) with 16 bits
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    };
    // 100 mono 16-bit frames make 200 data bytes after a 44-byte header, so cutting 50 off the end
    // leaves 150. The first 12 bytes end right after "WAVE", before the fmt chunk starts.
    const Case cases[] = {
        {"not a WAV", "hello, this is text", "not a WAV file"},
        {"cut short", good.substr(0, good.size() - 50),
         "truncated: the data chunk claims 200 bytes but 150 follow"},
        {"header only", good.substr(0, 12), "no fmt chunk"},
        {"odd format", floats16, "unsupported sample format 3 with 16 bits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::LogCapture log;
        std::vector<engine::LoadError> errors;
        EXPECT_EQ(LoadClip(c.bytes, errors), nullptr);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].path, "/fields/file");
        EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].ToString();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Beep.json"));
    }
}

TEST_F(AudioClipTest, ShippedGameSoundsAreValidAndSmall) {
    engine::AssetDatabase::SetContentRoot(LL_CONTENT_ROOT);
    const std::filesystem::path folder = std::filesystem::path(LL_CONTENT_ROOT) / "Assets/Game/Audio";
    uintmax_t bytes = 0;
    int clips = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".wav") {
            continue;
        }
        // A sound and its asset share a stem, so Coin.wav needs a Coin.json beside it or the load
        // below fails.
        const std::string asset = "Assets/Game/Audio/" + entry.path().stem().string() + ".json";
        SCOPED_TRACE(asset);
        bytes += entry.file_size();
        std::vector<engine::LoadError> errors;
        engine::AudioClip* clip = engine::AudioClip::Load(asset, errors);
        ASSERT_NE(clip, nullptr) << (errors.empty() ? "" : errors.front().ToString());
        EXPECT_GT(clip->length(), 0.0f);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->frequency(), 22050);
        ++clips;
    }
    EXPECT_GE(clips, 11);
    // The limit is 1,536,000 bytes for the WAV files together, roughly 34 seconds of mono 16-bit
    // sound at 22050 Hz.
    EXPECT_LT(bytes, 1500u * 1024u);

    std::vector<engine::LoadError> errors;
    engine::AudioMixer* mixer = engine::AudioMixer::Load("Assets/Game/Audio/GameMixer.json", errors);
    ASSERT_NE(mixer, nullptr) << (errors.empty() ? "" : errors.front().ToString());
    for (const char* parameter : {"volume", "sfx", "ui", "music"}) {
        float decibels = 1.0f;
        EXPECT_TRUE(mixer->GetFloat(parameter, decibels)) << parameter;
    }
    for (const char* group : {"SFX", "UI", "Music"}) {
        EXPECT_FALSE(mixer->FindMatchingGroups(group).empty()) << group;
    }
}

} // namespace
} // namespace audio_tests
