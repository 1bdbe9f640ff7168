#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include "tests/engine/ui/UiFixture.h"

namespace ui_tests {
namespace {

// The demo panel is the interface's reference content: it must keep loading as the components
// change, and its controls must answer taps the way the scenario runner sends them.
class SamplePanelTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Screen::SetSize(1080, 1920);
        engine::AssetDatabase::SetContentRoot(LL_CONTENT_ROOT);
    }
    void TearDown() override {
        engine::AssetDatabase::UnloadAll();
        UiFixture::TearDown();
    }
};

TEST_F(SamplePanelTest, LoadsAndItsControlsAnswerTaps) {
    std::vector<engine::LoadError> errors;
    engine::GameObject* prefab = engine::AssetDatabase::LoadPrefab("Assets/Demo/SamplePanel.json", errors);
    for (const engine::LoadError& error : errors) {
        ADD_FAILURE() << error.ToString();
    }
    ASSERT_NE(prefab, nullptr);
    engine::Canvas* canvas = MakeCanvas({1080.0f, 1920.0f}, 0.5f);
    engine::GameObject* panel = engine::Instantiate(*prefab, canvas->transform());
    Frame();

    auto child = [&](const char* path) { return panel->transform()->Find(path)->gameObject(); };
    int continues = 0;
    child("ContinueButton")->GetComponent<engine::Button>()->onClick.AddListener([&continues] {
        ++continues;
    });
    EXPECT_TRUE(engine::EventSystem::Tap(*child("ContinueButton")));
    EXPECT_EQ(continues, 1);
    EXPECT_TRUE(engine::EventSystem::Tap(*child("SoldierRow/BuyButton/Price")));
    EXPECT_FALSE(engine::EventSystem::Tap(*child("SpeedRow/BuyButton")));

    auto* toggle = child("VibrationToggle")->GetComponent<engine::Toggle>();
    ASSERT_TRUE(toggle->isOn());
    EXPECT_TRUE(engine::EventSystem::Tap(*toggle->gameObject()));
    EXPECT_FALSE(toggle->isOn());

    // A tap lands on the middle of the track.
    auto* slider = child("MusicSlider")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 75.0f);
    EXPECT_TRUE(engine::EventSystem::Tap(*slider->gameObject()));
    EXPECT_FLOAT_EQ(slider->value(), 50.0f);
}

} // namespace
} // namespace ui_tests
