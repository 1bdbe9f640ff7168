/*
 * Writes the load label as "load/capacity", toggles the notice and runs two label effects, a shake
 * and a red flash. The capacity half is read afresh from the carry-capacity upgrade on each write,
 * so the text goes stale when that level rises until someone calls FetchCapacityText.
 */
#include "Assets/Game/Scripts/UI/PlayerCanvas.h"

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

#include "Assets/Game/Scripts/Managers/MoneyManager.h"
#include "Assets/Game/Scripts/UI/FloatText.h"
#include "Assets/Game/Scripts/Upgrade/PlayerCarryCapacityUpgrade.h"

namespace Assets::Game::Scripts::UI {

namespace {

std::string CapacitySuffix() {
    return "/" +
           FormatFloat(Upgrade::PlayerCarryCapacityUpgrade::Instance->GetCurrentLevelValues().CurrentValue);
}

} // namespace

void PlayerCanvas::FetchCapacityText() {
    // With a CurrentValue of 12.5 the suffix is "/12.5".
    _capacityText->SetText(std::to_string(Managers::MoneyManager::Instance->GetPlayerCurrentCapacity()) +
                           CapacitySuffix());
}

void PlayerCanvas::ChangeCapacityText(const std::string& value) {
    _capacityText->SetText(value + CapacitySuffix());
}

void PlayerCanvas::ToggleFullText(bool value) {
    _fullText->gameObject()->SetActive(value);
}

void PlayerCanvas::ShakeEffect() {
    if (_shakeTween.IsActive()) {
        return;
    }
    engine::Transform* label = _capacityText->transform();
    // The callback runs later, so it holds a Ref and checks it again instead of trusting the raw
    // pointer.
    const engine::Ref<engine::Transform> labelRef = label;
    _shakeTween =
        engine::Tween::ShakeScale(label, kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness, true)
            .OnComplete([labelRef] {
                if (engine::Transform* target = labelRef.get()) {
                    target->SetLocalScale(engine::Vector3::one());
                }
            });
}

void PlayerCanvas::NotEnoughMoneyEffect() {
    // Done before the guard, so the notice appears even while a flash is running.
    // ToggleFullText(false) hides it again.
    _fullText->gameObject()->SetActive(true);
    if (_noMoneyTween.IsActive()) {
        return;
    }
    engine::Text* label = _capacityText.get();
    _noMoneyTween =
        engine::Tweens::Sequence()
            .Append(engine::Tween::Tint(label, engine::Color(1.0f, 0.0f, 0.0f, 1.0f), kFlashStepSeconds))
            .Append(engine::Tween::Tint(label, engine::Color(1.0f, 1.0f, 1.0f, 1.0f), kFlashStepSeconds))
            .SetLoops(kFlashLoops);
}

void PlayerCanvas::Awake() {
    Instance = this;
}

void PlayerCanvas::Start() {
    FetchCapacityText();
}

void PlayerCanvas::OnDestroy() {
    // A newer canvas may already have taken Instance in its Awake; it must not be cleared then.
    if (Instance == this) {
        Instance = nullptr;
    }
}

} // namespace Assets::Game::Scripts::UI
