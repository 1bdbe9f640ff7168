#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include "tests/engine/ui/UiFixture.h"

namespace ui_tests {
namespace {

// The interface's springy feedback is made of tweens: the elements must be what the tween module's
// colour, alpha and fill factories take, and anchored positions must blend through their accessors.
TEST_F(UiFixture, TweensDriveInterfaceElements) {
    engine::RegisterTweenSystem();
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* element = MakeTarget("Bar", canvas->transform());
    auto* image = element->gameObject()->GetComponent<engine::Image>();
    auto* group = element->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* label = MakeElement("Label", element, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {})
                      ->gameObject()
                      ->AddComponent<engine::Text>();

    engine::Tween::Fill(image, 0.25f, 0.5f).SetEase(engine::Ease::Linear);
    engine::Tween::Fade(group, 0.0f, 0.5f).SetEase(engine::Ease::Linear);
    engine::Tween::Tint(label, engine::Color::red(), 0.5f).SetEase(engine::Ease::Linear);
    engine::Tween::To([element] { return element->anchoredPosition(); },
                      [element](const engine::Vector2& p) { element->SetAnchoredPosition(p); },
                      engine::Vector2(0.0f, 300.0f), 0.5f)
        .SetEase(engine::Ease::Linear);
    for (int i = 0; i < 40; ++i) {
        Frame();
    }

    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(label->color(), engine::Color::red());
    EXPECT_NEAR(element->anchoredPosition().y, 300.0f, 1e-3f);
    EXPECT_NEAR(element->screenRect().center().y, 480.0f + 300.0f, 1e-2f);
}

} // namespace
} // namespace ui_tests
