/*
 * Hands the backdrop to the GameManager before announcing the panel, so that subscribers to
 * _setting already find it there.
 */
#include "Assets/Game/Scripts/SettingPanelButton.h"

#include "Assets/Game/Scripts/Managers/GameManager.h"

using Assets::Game::Scripts::Managers::GameManager;

void SettingPanelButton::OnClick() {
    GameManager& manager = GameManager::Instance();
    manager.settingBG = settingBG;
    if (manager._setting.hasSubscribers()) {
        manager._setting.Invoke(true, PanelName(panelID));
    }
}
