#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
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
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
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
    source->Pause();
    source->UnPause();
    const int frames = static_cast<int>(coin->length() * 60.0f);
    Frames(frames - 1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->activeOneShots(), 1);
    Frames(3);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->activeOneShots(), 0);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "audio:")) << "the clip loads on the device";

    engine::AudioSystem::Shutdown();
    EXPECT_FALSE(engine::AudioSystem::hasDevice());
    EXPECT_STREQ(engine::AudioSystem::backend().name(), "null");
}

} // namespace
} // namespace audio_tests
