/*
 * Checks how Health loses points and when that counts as death. GetHit and the delayed fatal hit
 * can kill, while ChangeHealth and SetCurrentHealth only move the number within its limits. The
 * fixture counts deadEvent calls, so a test can tell one death from a repeated one. Being dead is
 * kept apart from the number: health can be zero on a living soldier and full on a dead one.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/time/PlayerLoop.h"
#include "engine/time/Time.h"

#include "Assets/Game/Scripts/Capturable/Health.h"

#include "tests/game/CombatFixture.h"

namespace {

using Assets::Game::Scripts::Capturable::Health;

class HealthTest : public game_tests::CombatFixture {
protected:
    // AddComponent acts on an active object, so maxHealth is set after the first activation.
    // Switching the object off and on activates it again, and that refills currentHealth from the
    // new maximum.
    Health* Make(float maxHealth, bool immortal = false) {
        auto* health = engine::GameObject::Create("Soldier")->AddComponent<Health>();
        health->maxHealth = maxHealth;
        health->Immortal = immortal;
        health->gameObject()->SetActive(false);
        health->gameObject()->SetActive(true);
        // Some tests call this in a loop, so the count starts again with each soldier.
        deaths = 0;
        connection = health->deadEvent.AddListener([this] { ++deaths; });
        return health;
    }
    int deaths = 0;
    engine::Connection connection;
};

TEST_F(HealthTest, KillsOnlyAtZeroOrBelow) {
    struct Case {
        float hit;
        bool dead;
    };
    // From 10 points, a hit of 10 leaves exactly 0 and kills, 9.99 leaves about 0.01 and does not,
    // and 25 overshoots to -15.
    const Case cases[] = {{10.0f, true}, {9.99f, false}, {25.0f, true}, {0.0f, false}};
    for (const Case& c : cases) {
        Health* health = Make(10.0f);
        health->GetHit(c.hit);
        EXPECT_EQ(health->IsDead, c.dead) << c.hit;
        EXPECT_EQ(health->IsAlive(), !c.dead) << c.hit;
        EXPECT_EQ(deaths, c.dead ? 1 : 0) << c.hit;
    }
}

TEST_F(HealthTest, DeathIsRaisedOnceEvenWhenItsHandlerHitsAgain) {
    Health* health = Make(10.0f);
    // The health goes 10, 4, -2, and the second hit raises the event. The hit of 5 made from
    // inside the handler and the third hit of 6 must both be ignored, or the value would drop
    // below -2.
    auto again = health->deadEvent.AddListener([health] { health->GetHit(5.0f); });
    health->GetHit(6.0f);
    health->GetHit(6.0f);
    health->GetHit(6.0f);
    EXPECT_EQ(deaths, 1);
    EXPECT_FLOAT_EQ(health->currentHealth, -2.0f);
}

TEST_F(HealthTest, ImmortalIgnoresHitsAndTheDelayedFatalHit) {
    Health* health = Make(10.0f, true);
    health->GetHit(100.0f);
    health->DieAfterXSeconds(1.0f);
    // Long enough for the one-second delay to run out, so the fatal hit has had its chance.
    Frames(90);
    EXPECT_FLOAT_EQ(health->currentHealth, 10.0f);
    EXPECT_TRUE(health->IsAlive());
}

TEST_F(HealthTest, DelayedFatalHitRunsOnUnscaledTime) {
    Health* health = Make(50.0f);
    // Scaled time now stands still, so only an unscaled delay can run out: not yet after 30
    // frames, but by frame 70.
    engine::Time::SetTimeScale(0.0f);
    health->DieAfterXSeconds(1.0f);
    Frames(30);
    EXPECT_TRUE(health->IsAlive());
    Frames(40);
    EXPECT_FALSE(health->IsAlive());
    EXPECT_EQ(deaths, 1);
}

TEST_F(HealthTest, SettersNeverKill) {
    Health* health = Make(50.0f);
    // ChangeHealth adds its argument: 50 - 1000 stops at 0, and 0 + 1000 stops at the maximum of
    // 50.
    health->ChangeHealth(-1000.0f);
    EXPECT_FLOAT_EQ(health->currentHealth, 0.0f);
    EXPECT_TRUE(health->IsAlive());
    health->ChangeHealth(1000.0f);
    EXPECT_FLOAT_EQ(health->currentHealth, 50.0f);
    health->SetCurrentHealth(80.0f);
    EXPECT_FLOAT_EQ(health->currentHealth, 50.0f);
    health->SetCurrentHealth(0.0f);
    EXPECT_TRUE(health->IsAlive());
    // Health is already 0 here, yet the soldier lives until a hit checks it; the smallest damage
    // is then enough.
    health->GetHit(0.001f);
    EXPECT_FALSE(health->IsAlive());
    EXPECT_EQ(deaths, 1);
}

TEST_F(HealthTest, ReactivationRefillsButNeverRevives) {
    Health* health = Make(10.0f);
    health->GetHit(10.0f);
    health->gameObject()->SetActive(false);
    health->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(health->currentHealth, 10.0f);
    EXPECT_FALSE(health->IsAlive());
    // The refill to 10 does not clear the dead state, so this hit is ignored and the value stays
    // at 10 instead of falling to 7.
    health->GetHit(3.0f);
    EXPECT_FLOAT_EQ(health->currentHealth, 10.0f);
}

} // namespace
