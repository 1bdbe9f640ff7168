/*
 * Drives a slider, an input field and a toggle with simulated input and checks their values and
 * the events they raise. Listeners record what a control reports, so the tests can tell a missing
 * or repeated event from a wrong value. In the slider and input field tests, input is followed by
 * Frame() before the results are read.
 */
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include "tests/engine/ui/UiFixture.h"

namespace ui_tests {
namespace {

// A 400x40 slider centred on the 540x960 screen: x from 70 to 470.
class SliderTest : public UiFixture {
protected:
    // The fill is made before the slider that points at it, and the closing Frame() lays the
    // elements out so that the first press meets final positions.
    void SetUp() override {
        UiFixture::SetUp();
        engine::Canvas* canvas = MakeCanvas();
        engine::RectTransform* element =
            MakeElement("Slider", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400.0f, 40.0f});
        element->gameObject()->AddComponent<engine::Image>();
        fill = MakeElement("Fill", element, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
        slider = element->gameObject()->AddComponent<engine::Slider>();
        slider->fillRect = fill;
        slider->SetMaxValue(10.0f);
        slider->SetWholeNumbers(true);
        // Added after the range and rounding are set, so the list holds just what a test itself
        // causes.
        slider->onValueChanged.AddListener([this](float value) { changes.push_back(value); });
        Frame();
    }

    engine::RectTransform* fill = nullptr;
    engine::Slider* slider = nullptr;
    std::vector<float> changes;
};

// The press is at x = 350, which is 280 of the 400 units or 0.7 of the width. On a range of 0 to
// 10 that is 7, and the fill's right anchor follows to 0.7.
TEST_F(SliderTest, PressAndDragReportTheNewValue) {
    NextInputFrame();
    MouseButton(true, 70.0f + 400.0f * 0.7f, 480.0f);
    Frame();
    EXPECT_EQ(changes, std::vector<float>{7.0f});
    EXPECT_NEAR(fill->anchorMax().x, 0.7f, 1e-5f);

    // The move and the release arrive in the same frame; the drag to 0.2 of the width must still
    // count, and be reported once.
    NextInputFrame();
    MouseMove(70.0f + 400.0f * 0.2f, 490.0f);
    MouseButton(false, 70.0f + 400.0f * 0.2f, 490.0f);
    Frame();
    EXPECT_EQ(changes, (std::vector<float>{7.0f, 2.0f}));
    EXPECT_FLOAT_EQ(slider->value(), 2.0f);
}

// 25 is clamped to 10 and reported as 10. Setting 10 again changes nothing and stays silent, and
// the last call changes the value without an event.
TEST_F(SliderTest, SetValueClampsAndReportsOnlyChanges) {
    slider->SetValue(25.0f);
    slider->SetValue(10.0f);
    slider->SetValueWithoutNotify(3.0f);
    EXPECT_EQ(changes, std::vector<float>{10.0f});
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
}

// One row of the typing test: the text goes in as a single string, and the expected result is
// compared with the field, its label and the end-edit event.
struct TypingCase {
    engine::ContentType type;
    const char* typed;
    const char* expected;
};

class InputFieldTyping : public UiFixture, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(InputFieldTyping, KeepsWhatTheContentTypeAllows) {
    const TypingCase& c = GetParam();
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* element = MakeTarget("Field", canvas->transform());
    engine::RectTransform* label = MakeElement("Text", element, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
    auto* text = label->gameObject()->AddComponent<engine::Text>();
    auto* field = element->gameObject()->AddComponent<engine::InputField>();
    field->contentType = c.type;
    field->textComponent = text;
    std::string ended;
    field->onEndEdit.AddListener([&ended](std::string value) { ended = std::move(value); });
    Frame();

    // These are asserts because typing into a field without focus would make the later checks
    // meaningless.
    ASSERT_TRUE(engine::EventSystem::Tap(*element->gameObject()));
    ASSERT_TRUE(field->isFocused());
    NextInputFrame();
    Type(c.typed);
    Frame();
    EXPECT_EQ(field->text(), c.expected);
    EXPECT_EQ(text->text(), c.expected);

    // Return ends the edit: the field gives up focus and hands its filtered text to the listener.
    NextInputFrame();
    Key(true, SDLK_RETURN);
    Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, c.expected);
}

// Characters that do not fit are dropped one by one, so 12a3 becomes 123 and is not refused as a
// whole. A minus sign counts only at the front, which turns -4-2 into -42.
INSTANTIATE_TEST_SUITE_P(ContentTypes, InputFieldTyping,
                         ::testing::Values(TypingCase{engine::ContentType::IntegerNumber, "12a3", "123"},
                                           TypingCase{engine::ContentType::IntegerNumber, "abc", ""},
                                           TypingCase{engine::ContentType::IntegerNumber, "-4-2", "-42"},
                                           TypingCase{engine::ContentType::Standard, "Lv 3!", "Lv 3!"}));

// The toggle starts out on, so the first click reports false and the second true.
TEST_F(UiFixture, ToggleFlipsOnClickAndReportsTheNewState) {
    engine::Canvas* canvas = MakeCanvas();
    auto* toggle = MakeTarget("Toggle", canvas->transform())->gameObject()->AddComponent<engine::Toggle>();
    std::vector<bool> states;
    toggle->onValueChanged.AddListener([&states](bool on) { states.push_back(on); });
    Frame();

    Click(270.0f, 480.0f);
    Click(270.0f, 480.0f);
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
}

} // namespace
} // namespace ui_tests
