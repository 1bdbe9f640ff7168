/*
 * Exercises camera shake: stress raises a trauma value on the receiver, and that trauma displaces
 * the camera around its rest pose and fades with time. Trauma comes from the receiver itself or
 * from an inducer at a distance, and a zone can switch the shake on.
 */
#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/CameraRegistration.h"
#include "Assets/Game/Scripts/Capturable/CapturableZone.h"
#include "Assets/Game/Scripts/CapturablesRegistration.h"
#include "Assets/Game/Scripts/StressReceiver.h"
#include "Assets/Game/Scripts/TraumaInducer.h"

#include "tests/game/GameFixture.h"

namespace game_tests {

namespace {

using Assets::Game::Scripts::Capturable::CapturableZone;

constexpr engine::Vector3 kRest{0.0f, 20.0f, -14.0f};

// The main camera with a receiver, switched off before it first runs, as the scene has it.
class CameraShakeTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        RegisterCameraTypes();
        RegisterCapturableTypes();
        engine::GameObject* camera = engine::GameObject::CreateInactive("Camera", nullptr);
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        camera->transform()->SetLocalPosition(kRest);
        receiver = camera->AddComponent<StressReceiver>();
        receiver->SetEnabled(false);
        camera->SetActive(true);
    }

    // Adds a distance in units to an angle in degrees. Neither part can be negative, so the sum is
    // 0 just when the camera is fully at rest.
    float Displacement() const {
        return engine::Vector3::Distance(receiver->transform()->localPosition(), kRest) +
               engine::Quaternion::Angle(receiver->transform()->localRotation(),
                                         engine::Quaternion::identity());
    }

    StressReceiver* receiver = nullptr;
};

TEST_F(CameraShakeTest, AFirstSwitchOnFromRestDoesNotShakeButEveryLaterOneDoes) {
    receiver->SetEnabled(true);
    Frames(30);
    EXPECT_FLOAT_EQ(Displacement(), 0.0f);

    // 30 + 240 frames are 4.5 s, past the 4 s limit. Switching off leaves trauma at 1, which is
    // why the next switch-on shakes at once.
    Frames(4 * 60);
    ASSERT_FALSE(receiver->enabled()) << "it switches itself off after 4 s";
    EXPECT_FLOAT_EQ(receiver->_trauma, 1.0f);

    receiver->SetEnabled(true);
    Frames(10);
    EXPECT_GT(Displacement(), 0.01f);
}

TEST_F(CameraShakeTest, FullTraumaFadesWithinASecondAndLeavesTheCameraWhereItWas) {
    receiver->SetEnabled(true);
    receiver->InduceStress(1.0f);
    Frames(20);
    EXPECT_GT(Displacement(), 0.01f);
    EXPECT_NEAR(receiver->_trauma, 1.0f - 20.0f / 60.0f, 1e-3f);

    // Trauma falls by 1 per second: 20 frames leave 0.667, and after 65 frames it has stopped at 0
    // instead of going negative.
    Frames(45);
    EXPECT_FLOAT_EQ(receiver->_trauma, 0.0f);
    EXPECT_NEAR(Displacement(), 0.0f, 1e-3f);
    EXPECT_TRUE(receiver->enabled()) << "idle until its 4 s are up";
}

TEST_F(CameraShakeTest, AnInducerAddsLessTheFurtherAwayItIs) {
    auto* inducer = engine::GameObject::Create("Blast")->AddComponent<TraumaInducer>();
    struct Case {
        float distance;
        float stress;
    };
    // The values fit 0.6 x (1 - (d / 45)^2): at 22.5 that is 0.6 x 0.75 = 0.45, and beyond 45 it
    // stays 0.
    for (const Case c : {Case{0.0f, 0.6f}, Case{22.5f, 0.45f}, Case{45.0f, 0.0f}, Case{60.0f, 0.0f}}) {
        EXPECT_NEAR(inducer->StressAt(c.distance), c.stress, 1e-5f) << c.distance;
    }

    inducer->transform()->SetPosition(kRest + engine::Vector3{22.5f, 0.0f, 0.0f});
    receiver->_trauma = 0.0f;
    Frames(30);
    EXPECT_FLOAT_EQ(receiver->_trauma, 0.0f) << "nothing before its delay";
    Frames(40);
    EXPECT_NEAR(receiver->_trauma, 0.45f, 1e-4f);
}

TEST_F(CameraShakeTest, AZoneCaptureSwitchesTheMainCamerasShakeOn) {
    auto* zone = engine::GameObject::Create("Zone")->AddComponent<CapturableZone>();
    // The zone gets no reference to the camera, so it has to find the receiver by itself.
    zone->ActivateCameraShake();
    EXPECT_TRUE(receiver->enabled());
}

} // namespace

} // namespace game_tests
