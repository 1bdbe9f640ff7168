/*
 * Keeps tutorial progress as integers in PlayerPrefs and switches the pointers of each part on and
 * off. Start opens the first part unless its step is stored as done; the later parts wait for
 * outside calls. The second and third parts store the step before them as they begin, while
 * EndOfTheTutorial stores all four at once. The flag accessors are static and work without an
 * instance; the parts need their scene references set.
 */
#include "Assets/Game/Scripts/Managers/TutorialManager.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Assets::Game::Scripts::Managers {

namespace {

// Only exactly 1 counts as set: a stored 2 reads as false, like 0. A first read also writes, so
// the key exists from then on.
bool ReadFlag(const char* key) {
    if (!engine::PlayerPrefs::HasKey(key)) {
        engine::PlayerPrefs::SetInt(key, 0);
        return false;
    }
    return engine::PlayerPrefs::GetInt(key) == 1;
}

void WriteFlag(const char* key, bool value) {
    engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
}

void Show(const engine::Ref<engine::Transform>& pointer, bool value) {
    pointer->gameObject()->SetActive(value);
}

} // namespace

bool TutorialManager::HasTutorialFirstStepCompleted() {
    return ReadFlag(kHasTutorialFirstStepCompletedKey);
}

bool TutorialManager::HasTutorialSecondStepCompleted() {
    return ReadFlag(kHasTutorialSecondStepCompletedKey);
}

bool TutorialManager::HasTutorialThirdStepCompleted() {
    return ReadFlag(kHasTutorialThirdStepCompletedKey);
}

bool TutorialManager::HasTutorialForthStepCompleted() {
    return ReadFlag(kHasTutorialForthStepCompletedKey);
}

bool TutorialManager::HasSecondOpponentShowed() {
    return ReadFlag(kHasSecondOpponentShowedKey);
}

bool TutorialManager::HasThirdOpponentShowed() {
    return ReadFlag(kHasThirdOpponentShowedKey);
}

void TutorialManager::SetTutorialFirstStepCompleted() {
    WriteFlag(kHasTutorialFirstStepCompletedKey, true);
}

void TutorialManager::SetTutorialSecondStepCompleted() {
    WriteFlag(kHasTutorialSecondStepCompletedKey, true);
}

void TutorialManager::SetTutorialThirdStepCompleted() {
    WriteFlag(kHasTutorialThirdStepCompletedKey, true);
}

void TutorialManager::SetTutorialForthStepCompleted() {
    WriteFlag(kHasTutorialForthStepCompletedKey, true);
}

void TutorialManager::SetSecondOpponentShowed(bool value) {
    WriteFlag(kHasSecondOpponentShowedKey, value);
}

void TutorialManager::SetThirdOpponentShowed(bool value) {
    WriteFlag(kHasThirdOpponentShowedKey, value);
}

void TutorialManager::StartTutorialFirstPart() {
    FirstCapturableBaseIndicator->SetEnabled(true);
    Show(FirstCaptureItem, true);
    Show(ArrowCaptureIndicator, true);
}

void TutorialManager::StartTutorialSecondPart() {
    // Stored before the early return, so the first part stays away on the next start even when
    // nothing is shown here.
    SetTutorialFirstStepCompleted();
    // A player who already sold is past the converter: its pointers would only mislead.
    if (HasTutorialSecondStepCompleted()) {
        return;
    }
    FirstCapturableBaseIndicator->SetEnabled(false);
    Show(FirstCaptureItem, false);
    Show(ArrowCaptureIndicator, false);
    SellingAreaBaseIndicator->SetEnabled(true);
    Show(ArrowSellingIndicator, true);
}

void TutorialManager::StartTutorialThirdPart() {
    SetTutorialSecondStepCompleted();
    SellingAreaBaseIndicator->SetEnabled(false);
    Show(ArrowSellingIndicator, false);
    UpgradeAreaIndicator->SetEnabled(true);
    Show(ArrowUpgradeIndicator, true);
}

void TutorialManager::StartTutorialForthPart() {
    UpgradeAreaIndicator->SetEnabled(false);
    Show(ArrowUpgradeIndicator, false);
    engine::Transform* button = &*BuyUpgradeButton;
    // The panel asks again at every opening until a purchase: one pulse, not one per opening.
    BuyButtonSequence.Kill();
    // Endless yoyo: each pass takes 0.25 + 0.25 = 0.5 seconds and the next plays backwards. From
    // scale 1.0 the first tween is a rest, so the button holds, grows to 1.2, shrinks back and
    // holds again, once a second.
    BuyButtonSequence =
        engine::Tweens::Sequence()
            .Append(
                engine::Tween::Scale(button, kPulseLowScale, kPulseStepSeconds).SetEase(engine::Ease::Linear))
            .Append(engine::Tween::Scale(button, kPulseHighScale, kPulseStepSeconds)
                        .SetEase(engine::Ease::Linear))
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(button);
}

void TutorialManager::EndOfTheTutorial() {
    // All steps are stored, not just the last, so a player who buys without following the pointers
    // does not get the first part on the next start.
    SetTutorialFirstStepCompleted();
    SetTutorialSecondStepCompleted();
    SetTutorialThirdStepCompleted();
    SetTutorialForthStepCompleted();
    BuyButtonSequence.Kill();
}

void TutorialManager::Awake() {
    Instance = this;
}

void TutorialManager::Start() {
    if (!HasTutorialFirstStepCompleted()) {
        StartTutorialFirstPart();
    }
}

void TutorialManager::OnDestroy() {
    // Leaves the pointer alone when another instance has taken it over.
    if (Instance == this) {
        Instance = nullptr;
    }
}

} // namespace Assets::Game::Scripts::Managers
