/*
 * Tests how long sources and one-shots play, using frame steps of 1/60 s and no sound device. The
 * fixture makes two clips in memory, of 1 s and 0.1 s, and Source attaches the longer one to a new
 * object. Tests then step frames to just before and just after the expected end, so the results
 * depend on counted time and not on the clock.
 */
#include "engine/audio/AudioSource.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include "tests/engine/audio/AudioFixture.h"

namespace audio_tests {
namespace {

class AudioSourceTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        // False means no device was opened, which is what these tests ask for. A failure here ends
        // SetUp and skips the test body.
        ASSERT_FALSE(engine::AudioSystem::Initialise(false));
        second_ = engine::AudioClip::Create("second", 22050, 1, 22050);
        shot_ = engine::AudioClip::Create("shot", 2205, 1, 22050);
    }

    // The clip is set after the component joins an active object, so the source stays silent until
    // a test calls Play.
    engine::AudioSource* Source(bool looping) {
        auto* source = engine::GameObject::Create("Sound")->AddComponent<engine::AudioSource>();
        source->clip = second_.get();
        source->loop = looping;
        return source;
    }

    // The fixture owns the clips and sources are handed plain pointers. The members outlive
    // TearDown, so a clip isn't freed while a test's source may still use it.
    std::unique_ptr<engine::AudioClip> second_; // 1 s
    std::unique_ptr<engine::AudioClip> shot_;   // 0.1 s
};

TEST_F(AudioSourceTest, ANonLoopingSourceStopsOnceItsClipHasPlayed) {
    engine::AudioSource* once = Source(false);
    engine::AudioSource* looping = Source(true);
    once->Play();
    looping->Play();
    // 58 frames are 0.967 s, short of the 1 s clip. Four more make 62, or 1.033 s: the plain
    // source has stopped and gone back to 0, and the looping one is 2 frames into its second
    // round.
    Frames(58);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_NEAR(once->time(), 58.0f / 60.0f, 1e-4f);
    Frames(4);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(once->time(), 0.0f);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_NEAR(looping->time(), 2.0f / 60.0f, 1e-3f) << "wrapped round";
}

TEST_F(AudioSourceTest, PitchAndPauseChangeHowLongItPlaysNotTheTimeScale) {
    engine::AudioSource* fast = Source(false);
    engine::AudioSource* paused = Source(false);
    // At pitch 2 the 1 s clip takes 0.5 s, or 30 frames, so it is over after the 41 frames below
    // even with the time scale at 0.
    fast->pitch = 2.0f;
    fast->Play();
    paused->Play();
    engine::Time::SetTimeScale(0.0f);
    Frames(10);
    paused->Pause();
    EXPECT_FALSE(paused->isPlaying());
    Frames(31);
    EXPECT_FALSE(fast->isPlaying()) << "twice as fast, and sound ignores the time scale";
    paused->UnPause();
    EXPECT_TRUE(paused->isPlaying());
    // The 31 frames spent paused add nothing: playback resumes at frame 10.
    EXPECT_NEAR(paused->time(), 10.0f / 60.0f, 1e-4f);
}

TEST_F(AudioSourceTest, OneShotsAreCountedAndEndOnTheirOwn) {
    engine::AudioSource* source = Source(true);
    source->PlayOneShot(shot_.get(), 0.5f);
    source->PlayOneShot(shot_.get());
    EXPECT_EQ(source->activeOneShots(), 2);
    EXPECT_EQ(source->oneShotsPlayed(), 2);
    EXPECT_FALSE(source->isPlaying()) << "one-shots are not the source's clip";
    // A 0.1 s shot lasts 6 frames, so 8 are enough to end both. The active count falls to 0 while
    // the total played stays at 2.
    Frames(8);
    EXPECT_EQ(source->activeOneShots(), 0);
    EXPECT_EQ(source->oneShotsPlayed(), 2);

    source->PlayOneShot(shot_.get());
    source->gameObject()->SetActive(false);
    EXPECT_EQ(source->activeOneShots(), 0) << "deactivation stops everything";
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheObjectActivates) {
    engine::GameObject* object = engine::GameObject::Create("Music");
    // The object is switched off before the source is added, which leaves time to set the clip
    // before activation starts it.
    object->SetActive(false);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->clip = second_.get();
    source->loop = true;
    EXPECT_FALSE(source->isPlaying());
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(engine::AudioSystem::liveSources().size(), 1u);
}

} // namespace
} // namespace audio_tests
