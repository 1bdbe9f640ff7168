/*
 * Writes level figures to the screen and switches between the play and recruit layouts. The money
 * and squad setters compare the new value with the last one shown and pulse the label only on a
 * rise. Both layout calls wait a moment and then run SetRecruitItems with opposite flags. Other
 * code reaches the display through the static Instance.
 */
#include "Assets/Game/Scripts/GamePlayUI.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

#include "Assets/Game/Scripts/Managers/GamePlayManager.h"

namespace {

constexpr float kStepSeconds = 0.25f;
constexpr float kLabelUp = 1.05f;
constexpr float kLabelDown = 0.95f;
constexpr float kIconUp = 1.25f;
constexpr float kIconDown = 0.75f;

// The shortest text that reads back as the same float (10 → "10", 2.5 → "2.5").
std::string FormatFloat(float value) {
    char buffer[32];
    // The shortest form of a float fits easily in 32 characters. No terminating zero is written,
    // so the end of the string comes from the returned pointer.
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

} // namespace

GamePlayUI* GamePlayUI::Instance() {
    // Serves callers that run before this component's Awake; the result is still null when the
    // scene has no display.
    if (!instance) {
        instance = engine::FindObjectOfType<GamePlayUI>();
    }
    return instance.get();
}

void GamePlayUI::Awake() {
    instance = this;
}

void GamePlayUI::OnDestroy() {
    if (instance.get() == this) {
        instance = nullptr;
    }
}

void GamePlayUI::Pulse(engine::Transform& label, float up, float down) {
    engine::Sequence sequence = engine::Tweens::Sequence();
    // The scales are absolute and the last one is 1, so pulses do not add up. Three steps of 0.25
    // s make 0.75 s in all.
    sequence.Append(engine::Tween::Scale(&label, up, kStepSeconds))
        .Append(engine::Tween::Scale(&label, down, kStepSeconds))
        .Append(engine::Tween::Scale(&label, 1.0f, kStepSeconds));
}

void GamePlayUI::SetMoneyValue(float moneyAmount) {
    char text[32];
    // No decimals, halves away from zero.
    std::snprintf(text, sizeof(text), "%.0f", std::round(static_cast<double>(moneyAmount)));
    MoneyText->SetText(text);
    if (moneyAmount > lastMoneyAmountValue) {
        Pulse(*MoneyText->transform(), kLabelUp, kLabelDown);
    }
    // Stored after a fall too, so the next rise counts from the lower amount: 50, 20, 30 pulses
    // again at 30.
    lastMoneyAmountValue = moneyAmount;
}

void GamePlayUI::BaseIconChangeSequence() {
    Pulse(*BaseIconText->transform(), kIconUp, kIconDown);
}

void GamePlayUI::BaseIconFinishSequence() {
    Pulse(*BaseIconText->transform(), kIconUp, kIconDown);
}

void GamePlayUI::SetSquadMemberText(int currentMember) {
    const auto* manager = Assets::Game::Scripts::Managers::GamePlayManager::Instance.get();
    // Without a manager the counter still shows, with 0 as its maximum, for example "SQUAD: 3/0".
    const int maximum = manager != nullptr ? manager->MaxSquadMemberCount : 0;
    SquadMemberText->SetText("SQUAD: " + std::to_string(currentMember) + "/" + std::to_string(maximum));
    // The last count starts at 1, so a first report of 1 does not pulse.
    if (currentMember > lastSquadMemberCount) {
        Pulse(*SquadMemberText->transform(), kLabelUp, kLabelDown);
    }
    lastSquadMemberCount = currentMember;
}

void GamePlayUI::SetRespawnCoolDownTextValue(float value) {
    RespawnCooldownText->SetText("Respawn In: " + FormatFloat(value));
}

void GamePlayUI::ToggleCooldownUIArea(bool value) {
    RecruitUI->gameObject()->SetActive(value);
}

void GamePlayUI::ToggleRecruitIndicators(bool value) {
    for (const engine::Ref<engine::GameObject>& indicator : RecruitIndicators) {
        indicator->SetActive(value);
        if (auto* group = indicator->GetComponent<engine::CanvasGroup>()) {
            engine::Tween::Fade(group, value ? 1.0f : 0.0f, kFadeSeconds);
        }
    }
}

void GamePlayUI::SetRecruitItems(bool recruit) {
    // The two groups are exact opposites: the first two objects show only while recruiting, the
    // other four only outside it.
    StartButton->gameObject()->SetActive(recruit);
    SquadMemberTextBackground->gameObject()->SetActive(recruit);
    BaseIconBackground->gameObject()->SetActive(!recruit);
    ReloadTransform->gameObject()->SetActive(!recruit);
    LevelTransform->gameObject()->SetActive(!recruit);
    HapticTransform->gameObject()->SetActive(!recruit);
}

void GamePlayUI::ChangeActiveRecruitAreaItems() {
    // The Ref lets the callback notice a display destroyed during the delay. A switch that is
    // already waiting is not cancelled by a later call.
    engine::Ref<GamePlayUI> self = this;
    engine::Tweens::DelayedCall(
        kItemSwitchDelay,
        [self] {
            if (GamePlayUI* display = self.get()) {
                display->SetRecruitItems(true);
            }
        },
        true);
}

void GamePlayUI::ReturnToGamePlay() {
    engine::Ref<GamePlayUI> self = this;
    engine::Tweens::DelayedCall(
        kItemSwitchDelay,
        [self] {
            if (GamePlayUI* display = self.get()) {
                display->SetRecruitItems(false);
            }
        },
        true);
}
