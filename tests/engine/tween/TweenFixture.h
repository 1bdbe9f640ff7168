#pragma once

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/PlayerLoop.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

#include "tests/engine/core/MathPrinters.h"

namespace tween_tests {

// A clean world with the tween system hooked in; frames of exact binary fractions of a second so
// timings land on frame boundaries.
class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Tweens::KillAll();
        engine::PlayerLoop::ResetState();
        engine::RegisterTweenSystem();
        engine::Random::InitState(7);
    }
    void TearDown() override {
        engine::Tweens::KillAll();
        engine::PlayerLoop::ResetState();
    }

    static engine::Transform* MakeTransform(const char* name = "Node") {
        return engine::GameObject::Create(name)->transform();
    }
    static void Run(double seconds, double step = 0.125) {
        for (double done = 0.0; done < seconds - 1e-9; done += step) {
            engine::PlayerLoop::AdvanceAndRunFrame(step);
        }
    }
};

} // namespace tween_tests
