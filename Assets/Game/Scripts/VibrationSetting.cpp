/*
 * Keeps isOn in step with the engine's haptics flag and calls Show when they differ. The selection
 * handlers change haptics through the control panel or directly and leave isOn alone, so Update
 * notices the change by comparison.
 */
#include "Assets/Game/Scripts/VibrationSetting.h"

#include "engine/platform/Haptics.h"

#include "Assets/Game/Scripts/ControlSetting.h"

void VibrationSetting::Start() {
    isOn = engine::Haptics::enabled();
    Show(isOn);
}

void VibrationSetting::Update() {
    if (isOn != engine::Haptics::enabled()) {
        isOn = engine::Haptics::enabled();
        Show(isOn);
    }
}

void VibrationSetting::OnOnSelected() {
    if (ControlSetting* panel = ControlSetting::Find()) {
        panel->EnableHaptic();
    } else {
        engine::Haptics::SetEnabled(true);
    }
}

void VibrationSetting::OnOffSelected() {
    if (ControlSetting* panel = ControlSetting::Find()) {
        panel->DisableHaptic();
    } else {
        engine::Haptics::SetEnabled(false);
    }
}
