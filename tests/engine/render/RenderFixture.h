/*
 * Gives the rendering tests a common starting state, a camera factory and a vector comparison.
 * SetUp builds the base world first, then registers the render types and resets the static screen
 * and render settings, so a derived SetUp must call it before creating cameras or renderers.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "tests/engine/core/MathPrinters.h"
#include "tests/support/EngineFixture.h"

namespace render_tests {

// A clean world with the default portrait screen and default render settings.
class RenderFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterRenderTypes();
        engine::Screen::Reset();
        engine::RenderSettings::Reset();
    }
    // The world goes first and the statics are reset after it, so changes made to them during
    // teardown do not reach the next test.
    void TearDown() override {
        EngineFixture::TearDown();
        engine::Screen::Reset();
        engine::RenderSettings::Reset();
    }

    static engine::Camera* MakeCamera(const char* name, const engine::Vector3& position,
                                      const engine::Vector3& euler) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(position);
        object->transform()->SetEulerAngles(euler);
        return object->AddComponent<engine::Camera>();
    }
};

// EXPECT rather than ASSERT, so one failing axis does not hide the other two.
inline void ExpectNear(const engine::Vector3& expected, const engine::Vector3& actual, float tolerance) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

} // namespace render_tests
