/*
 * Follows a medal through its life: appearing from a spawner, being picked up against the carry
 * limit, being converted to money and going back to its pool. The pick-up check decides and
 * updates the counts, while timed sequences on the medal move it and finish the work when they
 * end. Tests therefore run an exact number of frames, at 60 per second, and look just before and
 * just after each expected moment. Counts, money, haptics and pool size show which side effects
 * have happened.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"

#include "Assets/Game/Scripts/Humans/Player/MedalCarryCheck.h"

#include "tests/game/EconomyFixture.h"

namespace {

using Assets::Game::Scripts::Humans::Player::MedalCarryCheck;
using Outcome = MedalCarryCheck::Outcome;

class StarMedalTest : public game_tests::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // Starts with a carry capacity of 10 and forgets haptics from building the economy, so
        // tests count only their own.
        MakeEconomy(10.0f);
        haptics->ClearPlayed();
    }

    // Checks the state a medal must have when it is back in the pool, since the next user gets the
    // same object. The angle is compared because two opposite quaternions describe the same
    // rotation.
    static void ExpectReset(const Medal& medal) {
        EXPECT_EQ(medal.transform()->localScale(), engine::Vector3::one());
        EXPECT_NEAR(engine::Quaternion::Angle(medal.transform()->rotation(), engine::Quaternion::identity()),
                    0.0f, 1e-3f);
        EXPECT_TRUE(medal.CanCollide);
    }
};

TEST_F(StarMedalTest, PickUpKeepsTheLoadWithinTheCarryCapacity) {
    struct Case {
        MedalType type;
        Outcome outcome;
        int load;
    };
    // Carrying 8 of 10 units: gold weighs 3, silver 2, bronze 1.
    const Case cases[] = {{MedalType::Gold, Outcome::Refused, 11},
                          {MedalType::Silver, Outcome::TakenAndFull, 10},
                          {MedalType::Bronze, Outcome::Taken, 9}};
    for (const Case& c : cases) {
        // The counts are set anew for each row because a successful pick-up changes them: 2 gold
        // and 1 silver weigh 2 * 3 + 2 = 8.
        money->GoldMedalCount = 2;
        money->SilverMedalCount = 1;
        money->BronzeMedalCount = 0;
        haptics->ClearPlayed();
        Medal* medal = TakeMedal(c.type);
        const MedalCarryCheck::Result result = MedalCarryCheck::TryPickUp(*medal);
        // A refusal still reports the load it would have led to, 8 + 3 = 11, but the carried load
        // stays 8 and the medal is not marked, felt or animated.
        const bool taken = c.outcome != Outcome::Refused;
        EXPECT_EQ(result.outcome, c.outcome) << ToString(c.type);
        EXPECT_EQ(result.load, c.load) << ToString(c.type);
        EXPECT_EQ(money->GetPlayerCurrentCapacity(), taken ? c.load : 8) << ToString(c.type);
        EXPECT_EQ(medal->HasCollected, taken) << ToString(c.type);
        EXPECT_EQ(haptics->played().size(), taken ? 1u : 0u) << ToString(c.type);
        EXPECT_EQ(medal->sequenceTween.IsActive(), taken) << ToString(c.type);
    }
}

TEST_F(StarMedalTest, CollectedOrConvertingMedalsAreIgnored) {
    Medal* collected = TakeMedal(MedalType::Bronze);
    collected->HasCollected = true;
    Medal* converting = TakeMedal(MedalType::Bronze);
    converting->CanCollide = false;
    // Either flag alone is enough to have the medal ignored, without touching the counts or the
    // haptics.
    for (Medal* medal : {collected, converting}) {
        EXPECT_EQ(MedalCarryCheck::TryPickUp(*medal).outcome, Outcome::Ignored);
    }
    EXPECT_EQ(money->SumMedalCount(), 0);
    EXPECT_TRUE(haptics->played().empty());
}

TEST_F(StarMedalTest, CapacityFollowsTheUpgradeLevel) {
    money->GoldMedalCount = 3;     // 9 of 10
    carry->IncreaseCurrentLevel(); // 15
    // One more gold makes 12, which the first level would refuse and the second takes with 3 units
    // to spare.
    EXPECT_EQ(MedalCarryCheck::TryPickUp(*TakeMedal(MedalType::Gold)).outcome, Outcome::Taken);
}

TEST_F(StarMedalTest, AppearRisesBouncesAndDetachesAfterItsWholeLength) {
    engine::GameObject* spawner = engine::GameObject::Create("Spawner");
    spawner->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    Medal* medal = TakeMedal(MedalType::Silver);
    medal->transform()->SetParent(spawner->transform(), false);
    medal->transform()->SetLocalPosition(engine::Vector3::zero());
    // The first argument is the sideways drift on x and z and the second the landing height, both
    // checked below.
    medal->MedalAppearSequence({2.0f, -1.0f}, 0.1f);
    EXPECT_NEAR(medal->sequenceTween.duration(), 1.385f, 1e-4f);

    Frames(30); // 0.5 s: at the top
    EXPECT_NEAR(medal->transform()->localPosition().y, 15.0f, 1e-3f);
    Frames(30); // 1.0 s: the drift is over, still bouncing
    EXPECT_NEAR(medal->transform()->localPosition().x, 2.0f, 1e-3f);
    EXPECT_NEAR(medal->transform()->localPosition().z, -1.0f, 1e-3f);
    // 82 frames have run, short of the 1.385 s length, so the medal must still hang on the
    // spawner. Two more take it past the end.
    Frames(22); // 1.367 s
    EXPECT_EQ(medal->transform()->parent(), spawner->transform());
    Frames(2); // 1.4 s
    EXPECT_EQ(medal->transform()->parent(), nullptr);
    // Detaching keeps the world place: the spawner's x of 10 plus the drift of 2 gives 12.
    const engine::Vector3 landed = medal->transform()->position();
    EXPECT_NEAR(landed.x, 12.0f, 1e-3f);
    EXPECT_NEAR(landed.y, 0.1f, 1e-3f);
    EXPECT_NEAR(landed.z, -1.0f, 1e-3f);
}

TEST_F(StarMedalTest, PickUpDuringTheAppearCountsAtOnceAndTheAppearNeverCompletes) {
    engine::GameObject* spawner = engine::GameObject::Create("Spawner");
    Medal* medal = TakeMedal(MedalType::Gold);
    medal->transform()->SetParent(spawner->transform(), false);
    medal->MedalAppearSequence({1.0f, 1.0f}, 0.0f);
    // Copies the handle, because the pick-up puts its own sequence in the medal's field. The copy
    // still refers to the first one and shows that it was stopped.
    const engine::Sequence appear = medal->sequenceTween;
    Frames(36); // 0.6 s, still rising and falling

    const std::size_t stored = Stored("Gold");
    // Set by hand because the sequence is started directly, without the check that normally comes
    // first.
    medal->HasCollected = true;
    medal->MedalPickUpSequence();
    EXPECT_EQ(money->GoldMedalCount, 1);
    EXPECT_FALSE(appear.IsActive());
    // 36 + 51 = 87 frames since the appear began, but only 0.85 s into the pick-up. The parent is
    // still the commander, so the old sequence did not detach the medal.
    Frames(51); // 1.45 s: the appear would have detached it at 1.385 s
    EXPECT_EQ(medal->transform()->parent(), commander->transform());
    // 63 frames, or 1.05 s, after the pick-up began, the medal is back in the pool. The count was
    // raised at the start and must not rise again here.
    Frames(12); // pick-up over after 1.0 s
    EXPECT_EQ(Stored("Gold"), stored + 1);
    EXPECT_FALSE(medal->gameObject()->activeSelf());
    ExpectReset(*medal);
    EXPECT_EQ(money->GoldMedalCount, 1);

    Medal* again = TakeMedal(MedalType::Gold);
    EXPECT_EQ(again, medal) << "the last one returned goes out first";
    EXPECT_FALSE(again->HasCollected);
}

TEST_F(StarMedalTest, EachConvertedMedalPaysItsWorthOnArrival) {
    Medal* gold = TakeMedal(MedalType::Gold);
    Medal* silver = TakeMedal(MedalType::Silver);
    for (Medal* medal : {gold, silver}) {
        // The parent, the rotation and the collision flag are moved away from their defaults, so
        // the reset check has something to prove.
        medal->transform()->SetParent(commander->PackTransform.get(), false);
        medal->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        medal->CanCollide = false;
    }
    // The two start 6 frames apart so that their arrivals can be told apart. At the first check
    // gold has run 42 frames and silver 36.
    gold->MedalConvertingSequence(area->transform()->position());
    Frames(6); // 0.1 s later
    silver->MedalConvertingSequence(area->transform()->position());
    Frames(36); // gold at 0.7 s, silver at 0.6 s
    EXPECT_EQ(money->moneyAmount, 75);
    EXPECT_FALSE(gold->gameObject()->activeSelf());
    ExpectReset(*gold);
    EXPECT_TRUE(silver->gameObject()->activeSelf());
    // Silver has now run 43 frames and adds its 10 to the 75. The last announced total must match
    // the stored one.
    Frames(7);
    EXPECT_EQ(money->moneyAmount, 85);
    ExpectReset(*silver);
    EXPECT_EQ(announced.back(), 85.0f);
}

} // namespace
