/*
 * Checks off-screen indicators at two levels. The parameterised test feeds screen points straight
 * to the static Place function, with no scene at all, so it pins down the geometry alone. The
 * fixture test builds a camera, a canvas and two targets, runs a frame, and then reads the
 * placements the component worked out during it. Placements are refreshed by running frames, so
 * every change to the scene needs a Frame call before it is checked.
 */
#include "engine/ui/OffScreenIndicator.h"

#include "engine/render/Camera.h"
#include "engine/ui/OffScreenIndicatorTarget.h"

#include "tests/engine/ui/UiFixture.h"

namespace ui_tests {
namespace {

using engine::ScreenEdge;

struct PlaceCase {
    const char* name;
    // A negative z puts the point behind the camera, and Place must then call it off screen even
    // if x and y fall inside the screen.
    engine::Vector3 screenPoint; // as WorldToScreenPoint gives it: pixels, z = depth
    ScreenEdge edge;
    engine::Vector2 position;
};

class IndicatorPlacementTest : public ::testing::TestWithParam<PlaceCase> {};

// A 1000x2000 screen with a 50-pixel margin.
TEST_P(IndicatorPlacementTest, OffScreenPointsLandOnTheEdgeTowardsThem) {
    const PlaceCase& c = GetParam();
    const engine::IndicatorPlacement placement =
        engine::OffScreenIndicator::Place(c.screenPoint, {1000.0f, 2000.0f}, 50.0f);
    // The None edge stands for "on screen" in the table, so both ways of reporting it must agree.
    EXPECT_EQ(placement.onScreen, c.edge == ScreenEdge::None);
    EXPECT_EQ(placement.edge, c.edge);
    EXPECT_NEAR(placement.position.x, c.position.x, 0.01f);
    EXPECT_NEAR(placement.position.y, c.position.y, 0.01f);
}

// The point is pulled along the line to the screen centre (500, 1000) until it meets the margin
// box, whose half sizes are 450 and 950. BottomLeftBelow is off by (-1000, -4000); the smaller of
// 450/1000 and 950/4000 is 0.2375, so y stops first, at 50, and x is 500 - 237.5 = 262.5.
// BottomLeftBeside is off by (-1500, -3000); 450/1500 = 0.3 is smaller, so x stops first, at 50,
// and y is 1000 - 900 = 100.
INSTANTIATE_TEST_SUITE_P(
    Edges, IndicatorPlacementTest,
    ::testing::Values(
        PlaceCase{"Right", {3000.0f, 1000.0f, 10.0f}, ScreenEdge::Right, {950.0f, 1000.0f}},
        PlaceCase{"Left", {-500.0f, 1000.0f, 10.0f}, ScreenEdge::Left, {50.0f, 1000.0f}},
        PlaceCase{"Top", {500.0f, 5000.0f, 10.0f}, ScreenEdge::Top, {500.0f, 1950.0f}},
        PlaceCase{"BottomLeftBelow", {-500.0f, -3000.0f, 10.0f}, ScreenEdge::Bottom, {262.5f, 50.0f}},
        PlaceCase{"BottomLeftBeside", {-1000.0f, -2000.0f, 10.0f}, ScreenEdge::Left, {50.0f, 100.0f}},
        // Behind the camera the projection is mirrored through the centre.
        PlaceCase{"BehindCamera", {500.0f, 1500.0f, -5.0f}, ScreenEdge::Bottom, {500.0f, 50.0f}},
        PlaceCase{"OnScreen", {200.0f, 300.0f, 10.0f}, ScreenEdge::None, {200.0f, 300.0f}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(UiFixture, IndicatorPointsAtAMarkerOffToTheCameraRight) {
    engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* layer =
        MakeElement("Indicators", canvas->transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
    auto* indicator = layer->gameObject()->AddComponent<engine::OffScreenIndicator>();
    indicator->margin = 40.0f;
    engine::GameObject* base = engine::GameObject::Create("Base");
    base->transform()->SetPosition(engine::Vector3(100.0f, 0.0f, 10.0f));
    auto* marker = base->AddComponent<engine::OffScreenIndicatorTarget>();
    // A second target straight ahead of the camera shows that being a target is not enough to get
    // a placement.
    engine::GameObject::Create("Near")
        ->AddComponent<engine::OffScreenIndicatorTarget>()
        ->transform()
        ->SetPosition(engine::Vector3(0.0f, 0.0f, 10.0f));
    Frame();

    ASSERT_EQ(indicator->placements().size(), 1u); // the marker in view is not shown
    const engine::IndicatorPlacement& placement = indicator->placements().front();
    EXPECT_EQ(placement.target.get(), marker);
    EXPECT_EQ(placement.edge, ScreenEdge::Right);
    EXPECT_NEAR(placement.position.x, 540.0f - 40.0f, 0.01f);

    // The marker stays far off to the right, so only its disabled state can empty the list.
    marker->SetEnabled(false);
    Frame();
    EXPECT_TRUE(indicator->placements().empty());
}

} // namespace
} // namespace ui_tests
