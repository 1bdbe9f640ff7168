#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/PanelIDs.h"

// A button of the settings backdrop that opens one panel.
class SettingPanelButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> settingBG;
    PanelIDs panelID = PanelIDs::Control;

    void OnClick();
};
