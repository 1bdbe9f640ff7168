/*
 * Runs a source through the SDL2_mixer backend and checks that playback ends on the same frame
 * count as without a device, then tests the probe that decides whether the machine has a sound
 * output. The device tests choose SDL's driver through an environment variable, which must be set
 * before the audio system starts. The probe test needs no engine: it builds a small folder tree
 * and adds one file at a time.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutputProbe.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"

#include "tests/engine/audio/AudioFixture.h"

namespace audio_tests {
namespace {

// SDL's dummy driver stands in for a sound card, so the device path runs on any machine.
class AudioDeviceTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        // SDL reads this variable when its audio starts, so it has to be in place before a test
        // calls Initialise.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        // The device is closed while the driver choice still stands and before the base fixture
        // takes down the world.
        engine::AudioSystem::Shutdown();
        unsetenv("SDL_AUDIODRIVER");
        AudioFixture::TearDown();
    }
};

TEST_F(AudioDeviceTest, DeviceBackendKeepsTheSameTimingAsTheNullOne) {
    testing_support::LogCapture log;
    if (!engine::AudioSystem::Initialise(true)) {
        GTEST_SKIP() << "SDL2_mixer opens no device here, not even the dummy one";
    }
    EXPECT_STREQ(engine::AudioSystem::backend().name(), "SDL2_mixer");
    engine::AssetDatabase::SetContentRoot(LL_CONTENT_ROOT);
    std::vector<engine::LoadError> errors;
    engine::AudioClip* coin = engine::AudioClip::Load("Assets/Game/Audio/Coin.json", errors);
    ASSERT_NE(coin, nullptr);

    auto* source = engine::GameObject::Create("Coin")->AddComponent<engine::AudioSource>();
    source->clip = coin;
    source->Play();
    source->PlayOneShot(coin, 0.5f);
    // No frame runs between pausing and resuming, so the pair costs no playback time and the frame
    // counts below still hold.
    source->Pause();
    source->UnPause();
    // Rounded down to whole frames at 60 per second: a 0.5 s clip would give 30, checked as still
    // playing at frame 29 and as finished at frame 32.
    const int frames = static_cast<int>(coin->length() * 60.0f);
    Frames(frames - 1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->activeOneShots(), 1);
    Frames(3);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->activeOneShots(), 0);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "audio:")) << "the clip loads on the device";

    // TearDown calls Shutdown again after this one, so a second call must do no harm.
    engine::AudioSystem::Shutdown();
    EXPECT_FALSE(engine::AudioSystem::hasDevice());
    EXPECT_STREQ(engine::AudioSystem::backend().name(), "null");
}

TEST(AudioOutputProbeTest, FindsASoundServerOrAPlaybackDeviceAndNothingElse) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("ll_audio_probe_" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "run" / "pulse");
    fs::create_directories(root / "snd");
    auto touch = [](const fs::path& file) { std::ofstream{file}; };
    touch(root / "snd" / "controlC0");
    touch(root / "snd" / "pcmC0D0c"); // a microphone plays nothing
    struct Case {
        const char* name;
        engine::AudioOutputProbe probe;
        bool output;
    };
    // With no driver or server set, the answer rests on the two folders alone. They hold an empty
    // pulse folder, a control node and a capture device, none of which counts as output.
    engine::AudioOutputProbe bare;
    bare.runtimeDir = root / "run";
    bare.soundDevices = root / "snd";
    engine::AudioOutputProbe chosen = bare;
    chosen.driver = "dummy";
    engine::AudioOutputProbe remote = bare;
    remote.pulseServer = "tcp:host";
    const Case cases[] = {
        {"nothing", bare, false}, {"a chosen driver", chosen, true}, {"a remote server", remote, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.probe.HasOutput(), c.output) << c.name;
    }
    // The same probe object is asked again after each change, so HasOutput must look at the disk
    // on every call. Each file is removed before the next is added, so one file alone accounts for
    // each positive answer.
    touch(root / "run" / "pulse" / "native");
    EXPECT_TRUE(bare.HasOutput()) << "a PulseAudio socket";
    fs::remove(root / "run" / "pulse" / "native");
    touch(root / "run" / "pipewire-0");
    EXPECT_TRUE(bare.HasOutput()) << "a PipeWire socket";
    fs::remove(root / "run" / "pipewire-0");
    touch(root / "snd" / "pcmC0D0p");
    EXPECT_TRUE(bare.HasOutput()) << "a sound card";
    fs::remove_all(root);
}

} // namespace
} // namespace audio_tests
