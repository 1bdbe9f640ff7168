#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiLayout.h"

#include "tests/engine/ui/UiFixture.h"

namespace ui_tests {
namespace {

using engine::UiRect;
using engine::Vector2;

void ExpectRect(const UiRect& actual, const UiRect& expected) {
    EXPECT_NEAR(actual.xMin(), expected.xMin(), 0.01f);
    EXPECT_NEAR(actual.yMin(), expected.yMin(), 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

struct ScreenCase {
    int width;
    int height;
    UiRect panel; // screen pixels, y up
    UiRect button;
};

class LayoutAtScreenSize : public UiFixture, public ::testing::WithParamInterface<ScreenCase> {};

// A panel stretched across the top (80 units narrower, 100 below the edge) holding a button tied
// to its bottom-right corner. The canvas matches width against 1080x1920, so a 540-wide screen
// halves everything and a taller 1080x2400 screen only adds height.
TEST_P(LayoutAtScreenSize, AnchorsAndPivotsPlaceNestedRects) {
    const ScreenCase& c = GetParam();
    engine::Screen::SetSize(c.width, c.height);
    engine::Canvas* canvas = MakeCanvas({1080.0f, 1920.0f}, 0.0f);
    engine::RectTransform* panel = MakeElement("Panel", canvas->transform(), {0.0f, 1.0f}, {1.0f, 1.0f},
                                               {0.0f, -100.0f}, {-80.0f, 400.0f}, {0.5f, 1.0f});
    engine::RectTransform* button = MakeElement("Button", panel, {1.0f, 0.0f}, {1.0f, 0.0f}, {-20.0f, 20.0f},
                                                {200.0f, 100.0f}, {1.0f, 0.0f});
    Frame();

    ExpectRect(panel->rect(), UiRect(-500.0f, -400.0f, 1000.0f, 400.0f));
    ExpectRect(panel->screenRect(), c.panel);
    ExpectRect(button->screenRect(), c.button);
    // World positions of overlay elements read as screen pixels of their pivots.
    const engine::Vector3 pivot = button->position();
    EXPECT_NEAR(pivot.x, c.button.xMax(), 0.01f);
    EXPECT_NEAR(pivot.y, c.button.yMin(), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    TwoScreens, LayoutAtScreenSize,
    ::testing::Values(ScreenCase{540, 960, {20.0f, 710.0f, 500.0f, 200.0f}, {410.0f, 720.0f, 100.0f, 50.0f}},
                      ScreenCase{
                          1080, 2400, {40.0f, 1900.0f, 1000.0f, 400.0f}, {820.0f, 1920.0f, 200.0f, 100.0f}}));

TEST_F(UiFixture, MovingThroughTransformSettersMovesTheAnchoredPosition) {
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* badge = MakeElement("Badge", canvas->transform(), {1.0f, 1.0f}, {1.0f, 1.0f},
                                               {-60.0f, -60.0f}, {80.0f, 80.0f});
    Frame();
    // What a local-move tween does: offset localPosition from its current value.
    badge->SetLocalPosition(badge->localPosition() + engine::Vector3(0.0f, 300.0f, 0.0f));
    EXPECT_NEAR(badge->anchoredPosition().y, 240.0f, 1e-3f);

    // A resize (to twice the reference) keeps the element at its anchored place by the corner.
    engine::Screen::SetSize(1080, 1920);
    Frame();
    EXPECT_NEAR(badge->anchoredPosition().y, 240.0f, 1e-3f);
    EXPECT_NEAR(badge->screenRect().center().x, 1080.0f - 2.0f * 60.0f, 0.01f);
}

TEST_F(UiFixture, CanvasGroupAlphaMultipliesDownAndIgnoreParentGroupsRestarts) {
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* outer = MakeTarget("Outer", canvas->transform());
    engine::RectTransform* inner = MakeTarget("Inner", outer);
    engine::RectTransform* fresh = MakeTarget("Fresh", inner);
    outer->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    inner->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    auto* restart = fresh->gameObject()->AddComponent<engine::CanvasGroup>();
    restart->SetAlpha(0.8f);
    restart->ignoreParentGroups = true;

    auto alphaOf = [](const engine::RectTransform* element) {
        for (const engine::UiNode& node : engine::UiLayout::Rebuild()) {
            if (node.rectTransform.get() == element) {
                return node.alpha;
            }
        }
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(alphaOf(outer), 0.5f);
    EXPECT_FLOAT_EQ(alphaOf(inner), 0.25f);
    EXPECT_FLOAT_EQ(alphaOf(fresh), 0.8f);
}

// A label over a unit: the canvas follows its target through the main camera and shrinks with
// distance like the world around it.
TEST_F(UiFixture, WorldSpaceCanvasFollowsItsTargetOnScreen) {
    engine::GameObject::Create("Camera")->AddComponent<engine::Camera>(); // at the origin, looking along +z
    engine::GameObject* unit = engine::GameObject::Create("Unit");
    unit->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 10.0f));
    engine::Canvas* canvas = MakeCanvas();
    canvas->SetRenderMode(engine::CanvasRenderMode::WorldSpace);
    canvas->followTarget = unit->transform();
    canvas->transform()->SetLocalScale(engine::Vector3(0.01f, 0.01f, 0.01f));
    engine::RectTransform* label = MakeTarget("Label", canvas->transform(), {0.0f, 0.0f}, 100.0f);
    Frame();

    // 60 degrees of view over 960 pixels: at depth 10 one world unit spans 480 / (10 tan 30).
    const float pixelsPerUnit = 480.0f / (10.0f * std::tan(30.0f * engine::Mathf::Deg2Rad));
    const UiRect onScreen = label->screenRect();
    EXPECT_NEAR(onScreen.center().x, 270.0f, 0.01f);
    EXPECT_NEAR(onScreen.center().y, 480.0f, 0.01f);
    EXPECT_NEAR(onScreen.width, 100.0f * 0.01f * pixelsPerUnit, 0.01f);
    EXPECT_EQ(engine::EventSystem::Raycast({270.0f, 480.0f}), label->gameObject());

    unit->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, -10.0f)); // behind the camera
    Frame();
    EXPECT_EQ(engine::EventSystem::Raycast({270.0f, 480.0f}), nullptr);
}

} // namespace
} // namespace ui_tests
