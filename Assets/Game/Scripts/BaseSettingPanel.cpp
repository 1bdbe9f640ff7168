/*
 * Turns messages on the settings bus into shown or hidden content. The subscription lasts from
 * OnEnable to OnDisable, and Close goes through the bus too, so the backdrop and the content
 * change in the same handler.
 */
#include "Assets/Game/Scripts/BaseSettingPanel.h"

#include "Assets/Game/Scripts/Managers/GameManager.h"

using Assets::Game::Scripts::Managers::GameManager;

// CameraSetting builds its save keys from this text, as in "Camera_defaultOffset", so changing a
// name here cuts the link to stored values. A value outside the enum yields its number.
std::string PanelName(PanelIDs id) {
    switch (id) {
    case PanelIDs::Camera:
        return "Camera";
    case PanelIDs::Control:
        return "Control";
    case PanelIDs::Default1:
        return "Default1";
    case PanelIDs::Default2:
        return "Default2";
    case PanelIDs::Default3:
        return "Default3";
    case PanelIDs::Default4:
        return "Default4";
    case PanelIDs::Default5:
        return "Default5";
    }
    return std::to_string(static_cast<int>(id));
}

void BaseSettingPanel::OnEnable() {
    subscription_ = GameManager::Instance()._setting.Subscribe(
        [self = engine::Ref<BaseSettingPanel>(this)](bool value, const std::string& name) {
            if (self) {
                self->Setting(value, name);
            }
        });
    panel->SetActive(false);
}

void BaseSettingPanel::OnDisable() {
    subscription_.Disconnect();
}

void BaseSettingPanel::Setting(bool value, const std::string& settingname) {
    if (engine::GameObject* backdrop = GameManager::Instance().settingBG.get()) {
        backdrop->SetActive(!value);
    }
    // A message for another panel leaves this content as it was, though the backdrop has already
    // followed it.
    if (settingname == PanelNameText()) {
        panel->SetActive(value);
    }
}

void BaseSettingPanel::Close() {
    GameManager& manager = GameManager::Instance();
    if (manager._setting.hasSubscribers()) {
        manager._setting.Invoke(false, PanelNameText());
    }
}

void BaseSettingPanel::OnReset() {
    ResetValues();
}
