#pragma once

#include "Assets/Game/Scripts/ButtonToggleBase.h"

// The haptics toggle (the HUD's haptic button). Through the control panel when the scene has one,
// so the choice is kept and the panel's buttons agree.
class VibrationSetting : public ButtonToggleBase {
public:
    void Start() override;
    // Follows changes made elsewhere (the control panel's buttons).
    void Update() override;

protected:
    void OnOnSelected() override;
    void OnOffSelected() override;
};
