#include <memory>

#include <benchmark/benchmark.h>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/PlayerLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiTypes.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

RectTransform* AddElement(engine::Transform* parent, Vector2 position, Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create("Element");
    auto* rect = static_cast<RectTransform*>(object->ReplaceTransform(std::make_unique<RectTransform>()));
    rect->SetParent(parent, false);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// A busy screen: 40 rows, each a card with an icon, two labels and a button with an icon and a
// label (about 280 elements, three to four levels deep).
void BuildScreen() {
    engine::SceneManager::ResetAll();
    engine::PlayerLoop::ResetState();
    engine::RegisterUiTypes();
    engine::Screen::SetSize(1080, 1920);
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::Canvas>();
    for (int row = 0; row < 40; ++row) {
        RectTransform* card =
            AddElement(root->transform(), {0.0f, 900.0f - 45.0f * static_cast<float>(row)}, {900, 40});
        card->gameObject()->AddComponent<engine::Image>();
        AddElement(card, {-400.0f, 0.0f}, {36, 36})->gameObject()->AddComponent<engine::Image>();
        AddElement(card, {-200.0f, 8.0f}, {300, 20})
            ->gameObject()
            ->AddComponent<engine::Text>()
            ->SetText("Title");
        AddElement(card, {-200.0f, -8.0f}, {300, 20})
            ->gameObject()
            ->AddComponent<engine::Text>()
            ->SetText("12 > 13");
        RectTransform* button = AddElement(card, {350.0f, 0.0f}, {160, 36});
        button->gameObject()->AddComponent<engine::Image>();
        AddElement(button, {-50.0f, 0.0f}, {30, 30})->gameObject()->AddComponent<engine::Image>();
        AddElement(button, {20.0f, 0.0f}, {90, 30})
            ->gameObject()
            ->AddComponent<engine::Text>()
            ->SetText("250");
    }
}

// The per-frame layout pass (it runs twice a frame: before pointer routing and before drawing).
void BM_LayoutRebuild(benchmark::State& state) {
    BuildScreen();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::UiLayout::Rebuild().size());
    }
}
BENCHMARK(BM_LayoutRebuild);

// A press on the screen's lowest row, which the hit test reaches last.
void BM_Raycast(benchmark::State& state) {
    BuildScreen();
    engine::UiLayout::Rebuild();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::EventSystem::Raycast({540.0f, 960.0f + 900.0f - 45.0f * 39.0f}));
    }
}
BENCHMARK(BM_Raycast);

} // namespace
