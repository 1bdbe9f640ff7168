#pragma once

#include <vector>

#include "engine/events/Connection.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/BaseSettingPanel.h"
#include "Assets/Game/Scripts/Settings.h"

// Opens and closes the settings screen: from the HUD's settings button and, on the desktop, with
// Escape (not while a text field is being edited, where Escape ends the edit). The game is
// paused while the screen is open. One per scene.
class SettingsShortcut : public engine::Behaviour {
public:
    static inline engine::Ref<SettingsShortcut> Instance;

    engine::Ref<Settings> screen;
    std::vector<engine::Ref<BaseSettingPanel>> panels;

    bool isOpen() const { return screen && screen->gameObject()->activeSelf(); }
    // The panel on show, or null while the screen shows its backdrop or is closed.
    BaseSettingPanel* OpenPanel() const;

    void Open();
    // Closes any open panel first; reloads the scene if a choice needs it.
    void Close();
    void Toggle();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Connection hudButton_;
    bool editingLastFrame_ = false;
};
