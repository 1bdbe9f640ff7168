/*
 * Checks each listed easing curve at three points: exactly 0 at the start, exactly 1 at the end,
 * and a known value halfway. Parameterized cases cover the curves one by one, and a separate test
 * covers progress outside the range 0 to 1.
 */
#include "engine/tween/Ease.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using engine::ApplyEase;
using engine::Ease;

struct EaseCase {
    Ease ease;
    float half; // value at t = 0.5, worked out by hand from each curve's formula
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, StartsAtZeroEndsAtOneAndPassesTheMidpointValue) {
    const EaseCase& c = GetParam();
    EXPECT_EQ(ApplyEase(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(ApplyEase(c.ease, 1.0f), 1.0f);
    EXPECT_NEAR(ApplyEase(c.ease, 0.5f), c.half, 1e-5f);
}

// Each In and Out pair mirrors, so its halves add up to 1: cubic gives 0.5 * 0.5 * 0.5 = 0.125 and
// 1 - 0.125 = 0.875. Values below 0 or above 1 are real overshoot.
INSTANTIATE_TEST_SUITE_P(
    EveryEase, EaseValues,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InSine, 0.2928932f}, EaseCase{Ease::OutSine, 0.7071068f},
        EaseCase{Ease::InOutSine, 0.5f}, EaseCase{Ease::InQuad, 0.25f}, EaseCase{Ease::OutQuad, 0.75f},
        EaseCase{Ease::InOutQuad, 0.5f}, EaseCase{Ease::InCubic, 0.125f}, EaseCase{Ease::OutCubic, 0.875f},
        EaseCase{Ease::InOutCubic, 0.5f}, EaseCase{Ease::InQuart, 0.0625f}, EaseCase{Ease::OutQuart, 0.9375f},
        EaseCase{Ease::InOutQuart, 0.5f}, EaseCase{Ease::InExpo, 0.03125f}, EaseCase{Ease::OutExpo, 0.96875f},
        EaseCase{Ease::InOutExpo, 0.5f}, EaseCase{Ease::InBack, -0.0876975f},
        EaseCase{Ease::OutBack, 1.0876975f}, EaseCase{Ease::InOutBack, 0.5f},
        EaseCase{Ease::InElastic, -0.015625f}, EaseCase{Ease::OutElastic, 1.015625f},
        EaseCase{Ease::InBounce, 0.234375f}, EaseCase{Ease::OutBounce, 0.765625f}),
    [](const ::testing::TestParamInfo<EaseCase>& param) {
        // The test framework needs these names to be unique and made of letters, digits or
        // underscores.
        return std::string(engine::ToString(param.param.ease));
    });

TEST(Ease, ClampsProgressOutsideTheTween) {
    EXPECT_EQ(ApplyEase(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_EQ(ApplyEase(Ease::InBack, 1.5f), 1.0f);
}

} // namespace
