/*
 * Tests when animation events fire and whom they reach. A clip carries events placed by frame or
 * by time, the animator crosses them while it advances, and each names an operation to call on the
 * components of its own object. Shooter records the calls it gets, so the tests can check time,
 * count and arguments. Some tests run whole engine frames, others call Advance directly to choose
 * the step length.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/TypeBuilder.h"
#include "engine/time/Time.h"

#include "tests/engine/anim/AnimFixture.h"

namespace anim_tests {
namespace {

// Stands in for the character facade the attack clip calls into.
class Shooter : public engine::Behaviour {
public:
    // Holds the engine's clock at each call rather than a bare count, so a test can check when the
    // event fired.
    std::vector<float> shotTimes;
    std::vector<int> counts;
    std::vector<std::string> words;
    void FireAnimTrigger() { shotTimes.push_back(engine::Time::time()); }
    void Count(int value) { counts.push_back(value); }
    void Say(const std::string& word) { words.push_back(word); }
};

// SetUp runs before each test, and the flag limits the registration to once per process. The
// operation names are the strings that events give as their function.
void RegisterShooter() {
    static bool done = false;
    if (!done) {
        done = true;
        engine::Register<Shooter>("TestShooter")
            .Base<engine::Behaviour>()
            .Operation("FireAnimTrigger", &Shooter::FireAnimTrigger)
            .Operation("Count", &Shooter::Count)
            .Operation("Say", &Shooter::Say);
    }
}

class AnimationEventTest : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        RegisterShooter();
    }

    // A 30 fps looping attack of one second whose firing frame is 10.
    engine::AnimatorController* AttackController() {
        engine::AnimationClip* attack = SlideClip(0, 1, 1, true);
        attack->frameRate = 30.0f;
        // Placed by frame: at 30 frames a second, frame 10 lies at 10 / 30 = 1/3 s. It is added
        // before Controller prepares the asset.
        engine::AnimationEvent fire;
        fire.frame = 10;
        fire.function = "FireAnimTrigger";
        attack->events.push_back(fire);
        return Controller({}, {State("Attack", attack)}, {});
    }
};

TEST_F(AnimationEventTest, FiringFrameTenOfAThirtyFpsClipFiresAtOneThirdSecond) {
    Hero hero = MakeHero(AttackController());
    auto* shooter = hero.root->AddComponent<Shooter>();

    // With frames of 1/60 s, 19 frames reach 0.317 s, just short of 1/3, and two more reach 0.35
    // s. The tolerance below allows for firing one frame off the exact time.
    Frames(19);
    EXPECT_TRUE(shooter->shotTimes.empty()) << "fired early";
    Frames(2);
    ASSERT_EQ(shooter->shotTimes.size(), 1u);
    EXPECT_NEAR(shooter->shotTimes[0], 1.0f / 3.0f, 1.0f / 60.0f + 1e-5f);
}

TEST_F(AnimationEventTest, FiresOncePerPassWhateverTheFrameLength) {
    for (const float step : {1.0f / 60.0f, 0.25f, 0.7f, 1.5f}) {
        SCOPED_TRACE(step);
        Hero hero = MakeHero(AttackController());
        auto* shooter = hero.root->AddComponent<Shooter>();
        // Stops at 3 s, with a little slack for rounding in the sum. Steps of 0.7 stop at 2.8 s,
        // still past the third event at 7/3. With 1.5 the first step crosses both 1/3 and 4/3 and
        // so has to fire twice.
        for (float elapsed = 0.0f; elapsed + step <= 3.0f + 1e-4f; elapsed += step) {
            hero.animator->Advance(step);
        }
        EXPECT_EQ(shooter->shotTimes.size(), 3u) << "passes at 1/3, 4/3 and 7/3 s";
        // Removes this character before the next step length builds its own.
        engine::Object::Destroy(hero.root);
        Frames(1);
    }
}

TEST_F(AnimationEventTest, ArgumentsFollowTheOperationAndEveryReceiverIsCalled) {
    engine::AnimationClip* clip = SlideClip(0, 0, 1, false);
    engine::AnimationEvent count;
    count.time = 0.0f;
    count.function = "Count";
    count.intParameter = 7;
    engine::AnimationEvent say;
    say.time = 1.0f;
    say.function = "Say";
    say.stringParameter = "done";
    // Listed out of time order on purpose; firing must follow the times, not the list.
    clip->events = {say, count};
    Hero hero = MakeHero(Controller({}, {State("Once", clip)}, {}));
    auto* first = hero.root->AddComponent<Shooter>();
    auto* second = hero.root->AddComponent<Shooter>();

    // The steps reach 0.6, 1.2 and 1.8 s on a clip of 1 s that does not loop. The second passes
    // the end and the third is spent holding, where "Say" must not fire again.
    for (int i = 0; i < 3; ++i) {
        hero.animator->Advance(0.6f);
    }
    EXPECT_EQ(first->counts, std::vector<int>{7}) << "an event at the very start fires once";
    EXPECT_EQ(second->counts, std::vector<int>{7});
    EXPECT_EQ(first->words, std::vector<std::string>{"done"})
        << "an event at the very end of a clip that holds";
}

TEST_F(AnimationEventTest, AnEventWithoutReceiverWarnsOnce) {
    testing_support::LogCapture log;
    Hero hero = MakeHero(AttackController());
    // Each step covers a full pass, so the event comes up three times and the warning must appear
    // once. Checking the total number of lines also rules out other messages.
    for (int i = 0; i < 3; ++i) {
        hero.animator->Advance(1.0f);
    }
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "animation event \"FireAnimTrigger\" has no receiver"));
}

} // namespace
} // namespace anim_tests
