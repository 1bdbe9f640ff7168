/*
 * Checks when a particle system counts as finished and how its particles develop with age. Most
 * tests let it run over engine frames, with a listener on the same object to tell the end of
 * emission from the death of the last particle; the last test emits and simulates by hand to get
 * exact numbers. Lifetimes, rates and frame counts are chosen together, so changing one of them
 * usually means working out the others again.
 */
#include "engine/anim/ParticleSystem.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

#include "tests/engine/anim/AnimFixture.h"

namespace anim_tests {
namespace {

using engine::ParticleSystem;
using engine::ParticleSystemStopAction;

// Counts the stop notifications its object receives, and what was left when each came.
class StopListener : public engine::Behaviour {
public:
    int calls = 0;
    // Stays -1 until a notification comes, so a zero can only have been written by a call.
    int particlesLeft = -1;
    void OnParticleSystemStopped() override {
        ++calls;
        // Looks on its own object, so the listener has to sit on the object that carries the
        // system.
        particlesLeft = GetComponent<ParticleSystem>()->particleCount();
    }
};

class ParticleSystemTest : public AnimFixture {
protected:
    // A one-shot hit effect: one burst at the start, lives between 0.2 and 0.6 s.
    static ParticleSystem* HitEffect(engine::GameObject* object, ParticleSystemStopAction action) {
        auto* system = object->AddComponent<ParticleSystem>();
        // Shorter than the shortest life of 0.2 s, so emission is over before any particle dies
        // and the last death decides the end.
        system->main.duration = 0.1f;
        system->main.looping = false;
        // The caller starts it with Play once the rest, such as a listener, is in place.
        system->main.playOnAwake = false;
        system->main.startLifetime = {0.2f, 0.6f};
        system->main.stopAction = action;
        // With no steady rate the burst is the only source, which makes the count exactly 12.
        system->emission.rateOverTime = 0.0f;
        system->emission.bursts = {{0.0f, 12}};
        return system;
    }
};

TEST_F(ParticleSystemTest, StopNotificationComesRightAfterTheLastParticleDies) {
    engine::GameObject* object = engine::GameObject::Create("BulletHit");
    ParticleSystem* system = HitEffect(object, ParticleSystemStopAction::Callback);
    auto* listener = object->AddComponent<StopListener>();
    system->Play();
    Frames(1);
    // The burst comes within the first frame, and no life is short enough to have ended by then.
    ASSERT_EQ(system->particleCount(), 12);

    int framesWithParticles = 1;
    // The limit of 120 frames keeps a missing notification from hanging the test; the check on
    // calls after the loop then fails.
    while (listener->calls == 0 && framesWithParticles < 120) {
        Frames(1);
        // Counts the frames that end with particles alive. It starts at 1 for the frame already
        // run above.
        framesWithParticles += system->particleCount() > 0 ? 1 : 0;
        if (listener->calls == 0) {
            // Until the call comes, the system must be playing or still have particles. A frame
            // with neither would mean that the notification is late.
            EXPECT_TRUE(system->isPlaying() || system->particleCount() > 0) << "finished without notifying";
        }
    }
    EXPECT_EQ(listener->calls, 1);
    EXPECT_EQ(listener->particlesLeft, 0);
    EXPECT_GE(framesWithParticles, 12) << "the longest lives reach past 0.2 s";
    EXPECT_TRUE(system->isStopped());
    // Runs on well after the end, to show that a finished system does not notify again.
    Frames(30);
    EXPECT_EQ(listener->calls, 1) << "one notification per play";
}

TEST_F(ParticleSystemTest, StopEndsEmissionButLetsParticlesLive) {
    engine::GameObject* object = engine::GameObject::Create("Trail");
    auto* system = object->AddComponent<ParticleSystem>();
    // At 60 particles a second and lives of 0.5 s the count levels off near 30, so more than 20
    // leaves some room.
    system->main.startLifetime = 0.5f;
    system->main.stopAction = ParticleSystemStopAction::Callback;
    system->emission.rateOverTime = 60.0f;
    auto* listener = object->AddComponent<StopListener>();
    Frames(30);
    EXPECT_TRUE(system->isPlaying()) << "plays on awake";
    EXPECT_GT(system->particleCount(), 20);

    // Playing and stopped are not opposites: from here until the last particle dies both are
    // false.
    system->Stop();
    EXPECT_FALSE(system->isPlaying());
    EXPECT_FALSE(system->isStopped()) << "particles still alive";
    const int left = system->particleCount();
    Frames(1);
    EXPECT_LE(system->particleCount(), left) << "nothing new after Stop";
    // The youngest particles have not yet lived 0.5 s, so the call must not have come. The thirty
    // frames after that take them past it.
    Frames(15);
    EXPECT_EQ(listener->calls, 0);
    Frames(30);
    EXPECT_EQ(listener->calls, 1);
}

TEST_F(ParticleSystemTest, StopActionsDisableOrDestroyTheObject) {
    struct Case {
        ParticleSystemStopAction action;
        // Takes a Ref because the Destroy case has to ask about an object that is gone; the Ref
        // then tests false.
        std::function<bool(const engine::Ref<engine::GameObject>&)> done;
    };
    const Case cases[] = {
        {ParticleSystemStopAction::Disable,
         [](const auto& object) { return object && !object->activeSelf(); }},
        {ParticleSystemStopAction::Destroy, [](const auto& object) { return !object; }},
        {ParticleSystemStopAction::None, [](const auto& object) { return object && object->activeSelf(); }},
    };
    for (const Case& c : cases) {
        // Adds the action to a failure message, as the cases share one check.
        SCOPED_TRACE(static_cast<int>(c.action));
        engine::GameObject* object = engine::GameObject::Create("Effect");
        const engine::Ref<engine::GameObject> handle(object);
        HitEffect(object, c.action)->Play();
        // Longer than the longest life of 0.6 s, so each effect has finished whatever lives were
        // drawn.
        Frames(60);
        EXPECT_TRUE(c.done(handle));
    }
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
    const auto run = [] {
        // Set before the object is made, so both runs draw from the same start of the sequence.
        engine::Random::InitState(42);
        engine::GameObject* object = engine::GameObject::Create("Sparks");
        auto* system = object->AddComponent<ParticleSystem>();
        system->main.startSpeed = {1.0f, 4.0f};
        system->main.gravityModifier = 1.0f;
        system->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
        system->shape.shapeType = engine::ParticleShapeType::Hemisphere;
        Frames(20);
        // A copy, since the system and its particles go away with the object below.
        std::vector<engine::Particle> particles = system->particles();
        engine::Object::Destroy(object);
        // Lets the destruction take place, so the first system is gone before the second run
        // starts.
        Frames(1);
        return particles;
    };
    const std::vector<engine::Particle> first = run();
    const std::vector<engine::Particle> second = run();
    // Has to hold before the loop, which uses one index for both lists.
    ASSERT_EQ(first.size(), second.size());
    ASSERT_FALSE(first.empty());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].position, second[i].position);
        EXPECT_GE(first[i].position.y, -1.0f) << "hemisphere opens upwards, gravity has had little time";
    }
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheParticlesAge) {
    engine::GameObject* object = engine::GameObject::Create("Puff");
    auto* system = object->AddComponent<ParticleSystem>();
    // With emission off, the one particle from Emit is the only one and sits at index 0.
    system->emission.enabled = false;
    system->main.startLifetime = 1.0f;
    system->main.startSize = 2.0f;
    system->colorOverLifetime.enabled = true;
    system->colorOverLifetime.gradient.keys = {{0.0f, engine::Color::white()},
                                               {1.0f, engine::Color::white().WithAlpha(0.0f)}};
    system->sizeOverLifetime.enabled = true;
    system->sizeOverLifetime.end = 0.0f;
    system->Emit(1);
    // The particle is a quarter through its 1 s life. Alpha runs from 1 to 0 and stands at 0.75;
    // the size is 2 * 0.75 = 1.5.
    system->Simulate(0.25f);
    ASSERT_EQ(system->particleCount(), 1);
    EXPECT_NEAR(system->particles()[0].color.a, 0.75f, 1e-5f);
    EXPECT_NEAR(system->particles()[0].size, 1.5f, 1e-5f);
    // The list is shared by all systems, so one left over from earlier would show up here.
    EXPECT_EQ(ParticleSystem::liveSystems().size(), 1u);
}

} // namespace
} // namespace anim_tests
