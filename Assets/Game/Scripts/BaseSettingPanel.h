#pragma once

#include <string>

#include "engine/events/Connection.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/PanelIDs.h"

// One panel of the settings screen. Panels share one protocol over the settings bus of
// GameManager: a panel button sends (true, name), the panel's Close sends (false, name); every
// subscribed panel hides or shows the backdrop, and the named one shows or hides its content.
class BaseSettingPanel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> panel;
    PanelIDs _panelIDs = PanelIDs::Camera;

    virtual void ResetValues() = 0;

    std::string PanelNameText() const { return PanelName(_panelIDs); }
    bool isOpen() const { return panel && panel->activeSelf(); }

    void Setting(bool value, const std::string& settingname);
    void Close();
    void OnReset();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection subscription_;
};
