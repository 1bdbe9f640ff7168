#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/BaseSettingPanel.h"
#include "Assets/Game/Scripts/SaveKeys.h"
#include "Assets/Game/Scripts/SliderBinder.h"

// Haptics on or off and the percentage by which each soldier's price rises, kept in the save file
// under "<panel>_defaultIsHapticOn" and "<panel>_defaultSoldierIncreasePercent".
class ControlSetting : public BaseSettingPanel {
public:
    static inline const std::string kHapticKeySuffix = "_defaultIsHapticOn";
    static inline const std::string kPriceKeySuffix = "_defaultSoldierIncreasePercent";

    using SettingSlider = CameraSlider;

    SettingSlider soldierPriceIncreasePercent;
    std::int32_t defaultIsHapticOn = 1;
    float defaultSoldierPriceIncreasePercent = 10.0f;
    engine::Ref<engine::GameObject> hapticOnButton;
    engine::Ref<engine::GameObject> hapticOffButton;
    float resetSoldierPriceIncreasePercent = 0.0f;
    std::int32_t resetIsHapticOn = 0;
    std::optional<SaveKeys::Keys<float>> _defaultSoldierPriceIncreasePercent;
    std::optional<SaveKeys::Keys<std::int32_t>> _defaultIsHapticOn;

    // The scene's panel, if any (the HUD's haptic toggle goes through it so the choice is kept).
    static ControlSetting* Find();

    void EnableHaptic();
    void DisableHaptic();
    bool isHapticOn() const;
    void OnClickedHapticOnButton() { DisableHaptic(); }
    void OnClickedHapticOfButton() { EnableHaptic(); }
    void ResetValues() override;

    void Awake() override;

private:
    void ShowHapticButtons(bool on);
};
