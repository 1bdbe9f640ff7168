/*
 * Checks what the on-screen joystick reads from mouse drags, the keyboard and scripted axes, and
 * what it reads once released or switched off. The fixture builds the stick area with its
 * background and knob and hands them to the joystick. Tests then feed input, run a frame and read
 * the axes; scripted axes and deactivation are read back without another frame.
 */
#include <optional>

#include "engine/ui/OnScreenJoystick.h"

#include "tests/engine/ui/UiFixture.h"

namespace ui_tests {
namespace {

// A full-screen stick area (canvas units are screen pixels here) with a 100-unit radius.
class JoystickTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Canvas* canvas = MakeCanvas();
        engine::RectTransform* area =
            MakeElement("Joystick", canvas->transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
        area->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color::clear());
        engine::RectTransform* background =
            MakeElement("Background", area, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {240.0f, 240.0f});
        engine::RectTransform* knob =
            MakeElement("Knob", background, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100.0f, 100.0f});
        joystick = area->gameObject()->AddComponent<engine::OnScreenJoystick>();
        joystick->background = background;
        joystick->knob = knob;
        joystick->radius = 100.0f;
        joystick->deadZone = 0.2f;
        Frame();
    }

    // Presses at the centre of the 540x960 screen and moves in the same input frame. The button
    // stays down, so the stick is still held when this returns.
    void DragFromCentreBy(float dx, float dyWindow) {
        NextInputFrame();
        MouseButton(true, 270.0f, 480.0f);
        MouseMove(270.0f + dx, 480.0f + dyWindow);
        Frame();
    }

    engine::OnScreenJoystick* joystick = nullptr;
};

// The name becomes part of the test's name, so it must be unique among the rows and hold only
// letters, digits and underscores.
struct DragCase {
    const char* name;
    float dx;
    float dyWindow; // window y grows downwards
    float horizontal;
    float vertical;
};

class JoystickDrag : public JoystickTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(JoystickDrag, AxesAreTheKnobOffsetOverTheRadius) {
    const DragCase& c = GetParam();
    DragFromCentreBy(c.dx, c.dyWindow);
    EXPECT_NEAR(joystick->Horizontal(), c.horizontal, 1e-4f);
    EXPECT_NEAR(joystick->Vertical(), c.vertical, 1e-4f);
    EXPECT_TRUE(joystick->isHeld());
}

// An offset of 50 over the radius of 100 reads 0.5, not stretched to make up for the dead zone. 15
// gives 0.15, below the dead zone of 0.2, and reads 0; -300 is held at -1. Moving up is negative
// in window y but positive on the vertical axis.
INSTANTIATE_TEST_SUITE_P(Drags, JoystickDrag,
                         ::testing::Values(DragCase{"HalfRadiusRight", 50.0f, 0.0f, 0.5f, 0.0f},
                                           DragCase{"HalfRadiusUp", 0.0f, -50.0f, 0.0f, 0.5f},
                                           DragCase{"InsideDeadZone", 15.0f, 0.0f, 0.0f, 0.0f},
                                           DragCase{"PastTheRim", -300.0f, 0.0f, -1.0f, 0.0f}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The button is let go at x = 270 + 50 = 320, where the drag ended, so it is the release and not a
// move back that centres the stick.
TEST_F(JoystickTest, ReleaseCentresTheStick) {
    DragFromCentreBy(50.0f, 0.0f);
    NextInputFrame();
    MouseButton(false, 320.0f, 480.0f);
    Frame();
    EXPECT_FALSE(joystick->isHeld());
    EXPECT_EQ(joystick->Magnitude(), 0.0f);
}

TEST_F(JoystickTest, KeyboardDrivesItAndScriptedAxesOverrideEverything) {
    NextInputFrame();
    Key(true, SDLK_d);
    Frame();
    EXPECT_FLOAT_EQ(joystick->Horizontal(), 1.0f);

    // The D key is still down, yet horizontal drops to 0: scripted axes replace the other input
    // instead of adding to it.
    engine::Input::SetScriptedAxes(engine::Vector2(0.0f, -0.6f));
    EXPECT_FLOAT_EQ(joystick->Horizontal(), 0.0f);
    EXPECT_FLOAT_EQ(joystick->Vertical(), -0.6f);
}

// A held drag and scripted axes are both in force when the object is switched off, and neither may
// show through.
TEST_F(JoystickTest, InactiveStickReadsZero) {
    DragFromCentreBy(50.0f, 0.0f);
    engine::Input::SetScriptedAxes(engine::Vector2(1.0f, 0.0f));
    joystick->gameObject()->SetActive(false);
    EXPECT_EQ(joystick->Horizontal(), 0.0f);
    EXPECT_EQ(joystick->Vertical(), 0.0f);
    EXPECT_EQ(joystick->Magnitude(), 0.0f);
    EXPECT_FALSE(joystick->isHeld());
}

} // namespace
} // namespace ui_tests
