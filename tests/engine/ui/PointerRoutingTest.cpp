/*
 * Checks which element receives a pointer press and when that becomes a click. Two routes are
 * covered: mouse events that pass through Input and are handled in a frame, and EventSystem::Tap,
 * which is aimed at one object and reports whether the tap reached it. Buttons count their clicks
 * in local variables, so a test can tell a click on the right button from one that was swallowed
 * or went to the element below.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include "tests/engine/ui/UiFixture.h"

namespace ui_tests {
namespace {

// One setting of the overlay's group with its expected outcome: the clicks on each button after
// one mouse click, then whether a direct tap on the upper button succeeds.
struct GroupCase {
    const char* name;
    bool interactable;
    bool blocksRaycasts;
    int lowerClicks;
    int upperClicks;
    bool upperTappable;
};

class OverlappingButtons : public UiFixture, public ::testing::WithParamInterface<GroupCase> {
protected:
    engine::Button* AddButton(engine::RectTransform* element, int& clicks) {
        auto* button = element->gameObject()->AddComponent<engine::Button>();
        // The listener keeps a reference to the caller's counter, so the counter must outlive any
        // click the button can still receive.
        button->onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
};

// Two buttons on the same spot; the upper one (drawn later) sits under a canvas group.
TEST_P(OverlappingButtons, ClickGoesToTheTopmostTargetTheGroupsAllow) {
    const GroupCase& c = GetParam();
    engine::Canvas* canvas = MakeCanvas();
    int lowerClicks = 0;
    int upperClicks = 0;
    engine::RectTransform* lower = MakeTarget("Lower", canvas->transform());
    AddButton(lower, lowerClicks);
    engine::RectTransform* overlay =
        MakeElement("Overlay", canvas->transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
    auto* group = overlay->gameObject()->AddComponent<engine::CanvasGroup>();
    group->interactable = c.interactable;
    group->blocksRaycasts = c.blocksRaycasts;
    engine::RectTransform* upper = MakeTarget("Upper", overlay);
    AddButton(upper, upperClicks);
    Frame();

    // The middle of the 540x960 screen, where both 200-unit buttons lie.
    Click(270.0f, 480.0f);
    EXPECT_EQ(lowerClicks, c.lowerClicks);
    EXPECT_EQ(upperClicks, c.upperClicks);
    // This comes after the counts are checked because a successful tap clicks the button as well.
    EXPECT_EQ(engine::EventSystem::Tap(*upper->gameObject()), c.upperTappable);
}

INSTANTIATE_TEST_SUITE_P(CanvasGroups, OverlappingButtons,
                         ::testing::Values(GroupCase{"Open", true, true, 0, 1, true},
                                           // Still blocks: the press is swallowed, nothing clicks.
                                           GroupCase{"NotInteractable", false, true, 0, 0, false},
                                           GroupCase{"LetsPointersThrough", true, false, 1, 0, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(UiFixture, ReleaseAwayFromThePressedButtonDoesNotClick) {
    engine::Canvas* canvas = MakeCanvas();
    int clicks = 0;
    auto* button = MakeTarget("Button", canvas->transform())->gameObject()->AddComponent<engine::Button>();
    button->onClick.AddListener([&clicks] { ++clicks; });
    Frame();

    // Press and release go into separate input frames here, unlike in Click, so the pressed state
    // can be seen in between.
    NextInputFrame();
    MouseButton(true, 270.0f, 480.0f);
    Frame();
    EXPECT_TRUE(button->isPressed());
    NextInputFrame();
    // The button covers x from 170 to 370, so x = 20 is well outside it when the release arrives.
    MouseMove(20.0f, 20.0f);
    MouseButton(false, 20.0f, 20.0f);
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPressed());
}

TEST_F(UiFixture, TapReachesAButtonThroughItsLabelAndRefusesCoveredOrInactiveOnes) {
    engine::Canvas* canvas = MakeCanvas();
    int clicks = 0;
    engine::RectTransform* element = MakeTarget("Button", canvas->transform());
    element->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([&clicks] { ++clicks; });
    // Stretched over the whole button and without a Button of its own, so a tap on it counts only
    // if it is passed up to the parent.
    engine::RectTransform* label = MakeElement("Label", element, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
    Frame();

    EXPECT_TRUE(engine::EventSystem::Tap(*label->gameObject()));
    EXPECT_EQ(clicks, 1);

    // Made last, so it is drawn above the button, and its 300-unit side hides the 200-unit button
    // entirely. No frame runs before the tap, which must still take the new element into account.
    engine::RectTransform* cover = MakeTarget("Cover", canvas->transform(), {0.0f, 0.0f}, 300.0f);
    EXPECT_FALSE(engine::EventSystem::Tap(*element->gameObject()));
    // With the cover gone, the next refusal can come only from the button itself being inactive.
    cover->gameObject()->SetActive(false);
    element->gameObject()->SetActive(false);
    EXPECT_FALSE(engine::EventSystem::Tap(*element->gameObject()));
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace ui_tests
