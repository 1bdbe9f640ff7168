/*
 * Loads the haptic switch and the soldier price percentage from the save file, applies them, and
 * writes each change back. Awake builds the save keys from the panel name, and the haptic methods
 * and the slider callback dereference those keys, so Awake must have run before any of them.
 */
#include "Assets/Game/Scripts/ControlSetting.h"

#include "engine/platform/Haptics.h"
#include "engine/scene/FindObjects.h"

#include "Assets/Game/Scripts/SaveLoad.h"
#include "Assets/Game/Scripts/Upgrade/PlayerSoldierBuyUpgrade.h"

using Assets::Game::Scripts::Upgrade::PlayerSoldierBuyUpgrade;

ControlSetting* ControlSetting::Find() {
    return engine::FindObjectOfType<ControlSetting>(true);
}

void ControlSetting::Awake() {
    const std::string name = PanelNameText();
    _defaultIsHapticOn.emplace(name + kHapticKeySuffix, defaultIsHapticOn);
    _defaultSoldierPriceIncreasePercent.emplace(name + kPriceKeySuffix, defaultSoldierPriceIncreasePercent);
    // Copied before the stored values overwrite the default fields. With 10 set in the scene and
    // 25 stored, the default field becomes 25 while the reset value stays 10.
    resetIsHapticOn = defaultIsHapticOn;
    resetSoldierPriceIncreasePercent = defaultSoldierPriceIncreasePercent;

    const std::int32_t haptic = SaveLoad::Fetch(*_defaultIsHapticOn);
    if (haptic == 1) {
        SaveLoad::Save(_defaultIsHapticOn->Key, defaultIsHapticOn);
        EnableHaptic();
    } else {
        // Reached for any value but 1. A 0 turns haptics off and shows the matching button; the
        // value is not saved again.
        defaultIsHapticOn = haptic;
        engine::Haptics::SetEnabled(haptic != 0);
        ShowHapticButtons(haptic != 0);
    }

    // 0 counts as nothing stored: a price that never rises is not one of the slider's choices.
    const float stored = SaveLoad::Fetch(*_defaultSoldierPriceIncreasePercent);
    if (stored != 0.0f) {
        defaultSoldierPriceIncreasePercent = stored;
    } else {
        SaveLoad::Save(_defaultSoldierPriceIncreasePercent->Key, defaultSoldierPriceIncreasePercent);
    }
    SaveLoad::SaveProgress();

    soldierPriceIncreasePercent.Init("Soldier Price Increase Percent", defaultSoldierPriceIncreasePercent,
                                     [this](float value) {
                                         // The upgrade may not exist when the slider moves; the
                                         // percentage is saved either way.
                                         if (PlayerSoldierBuyUpgrade::Instance) {
                                             PlayerSoldierBuyUpgrade::Instance->SetPriceValues(value);
                                         }
                                         SaveLoad::Save(_defaultSoldierPriceIncreasePercent->Key, value);
                                         SaveLoad::SaveProgress();
                                     });
    // Hands over the loaded percentage directly, so an upgrade that already exists need not wait
    // for the slider to move.
    if (PlayerSoldierBuyUpgrade::Instance) {
        PlayerSoldierBuyUpgrade::Instance->SetPriceValues(defaultSoldierPriceIncreasePercent);
    }
}

bool ControlSetting::isHapticOn() const {
    // Asks the haptics module itself, not the saved field.
    return engine::Haptics::enabled();
}

void ControlSetting::EnableHaptic() {
    engine::Haptics::SetEnabled(true);
    ShowHapticButtons(true);
    SaveLoad::Save(_defaultIsHapticOn->Key, 1);
    SaveLoad::SaveProgress();
}

void ControlSetting::DisableHaptic() {
    engine::Haptics::SetEnabled(false);
    ShowHapticButtons(false);
    SaveLoad::Save(_defaultIsHapticOn->Key, 0);
    SaveLoad::SaveProgress();
}

void ControlSetting::ShowHapticButtons(bool on) {
    // Exactly one button is active. Each shows the current state, so clicking the on button
    // switches haptics off.
    hapticOnButton->SetActive(on);
    hapticOffButton->SetActive(!on);
}

void ControlSetting::ResetValues() {
    // Goes through the slider, so the control shows the restored value.
    soldierPriceIncreasePercent.slider->UpdateGivenValue(resetSoldierPriceIncreasePercent);
}
