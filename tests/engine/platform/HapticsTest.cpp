/*
 * Exercises the static haptics facade with a recording backend and calls the gamepad backend
 * directly. The facade owns whatever backend is set on it, and the fixture's teardown sets null
 * again, so nothing installed here reaches the next test.
 */
#include "engine/platform/Haptics.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/GamepadHaptics.h"
#include "engine/platform/LogHaptics.h"

#include "tests/engine/platform/TempDataFolder.h"

namespace {

using engine::HapticType;

class HapticsTest : public platform_tests::TempDataFolder {};

TEST_F(HapticsTest, LogHapticsRecordsPulsesOnlyWhileEnabled) {
    auto backend = std::make_unique<engine::LogHaptics>(true);
    // Taken before the move, because ownership passes to the facade on the next line and the test
    // still needs to read the record.
    engine::LogHaptics& haptics = *backend;
    engine::Haptics::Set(std::move(backend));

    engine::Haptics::Initialise();
    EXPECT_TRUE(engine::Haptics::enabled());
    engine::Haptics::Play(HapticType::Light);
    engine::Haptics::SetEnabled(false);
    EXPECT_FALSE(engine::Haptics::enabled());
    engine::Haptics::Play(HapticType::Heavy);
    engine::Haptics::SetEnabled(true);
    engine::Haptics::Play(HapticType::Success);

    // Heavy was played while disabled, so it may show up neither in the record nor in the log.
    EXPECT_EQ(haptics.played(), (std::vector<HapticType>{HapticType::Light, HapticType::Success}));
    EXPECT_TRUE(log().Contains("Success"));
    EXPECT_FALSE(log().Contains("Heavy"));
}

TEST_F(HapticsTest, DefaultBackendIsLogHaptics) {
    EXPECT_NE(dynamic_cast<engine::LogHaptics*>(&engine::Haptics::Get()), nullptr);
}

TEST_F(HapticsTest, GamepadWithoutControllerDoesNothing) {
    engine::GamepadHaptics haptics;
    // A pulse asked for before Initialise has to be harmless as well.
    haptics.Play(HapticType::Heavy);
    haptics.Initialise();
    for (HapticType type : {HapticType::Selection, HapticType::Medium, HapticType::Failure}) {
        haptics.Play(type);
    }
    EXPECT_TRUE(haptics.enabled());
}

} // namespace
