#include "Assets/Game/Scripts/UI/PlayerCanvas.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

#include "Assets/Game/Scripts/Managers/MoneyManager.h"
#include "Assets/Game/Scripts/Upgrade/PlayerCarryCapacityUpgrade.h"

namespace Assets::Game::Scripts::UI {

namespace {

// The shortest text that reads back as the same float, never in exponent form below 10^7:
// 10 shows as "10", 12.5 as "12.5", 100000 as "100000".
std::string FormatFloat(float value) {
    std::array<char, 64> buffer{};
    const bool plain = std::fabs(value) < 1.0e7f;
    const auto result =
        plain ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed)
              : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), result.ptr};
}

std::string CapacitySuffix() {
    return "/" +
           FormatFloat(Upgrade::PlayerCarryCapacityUpgrade::Instance->GetCurrentLevelValues().CurrentValue);
}

} // namespace

void PlayerCanvas::FetchCapacityText() {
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
    if (Instance == this) {
        Instance = nullptr;
    }
}

} // namespace Assets::Game::Scripts::UI
