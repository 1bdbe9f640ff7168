#pragma once

#include <string>

#include "engine/events/Action.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Assets::Game::Scripts::Managers {

// Process-wide flags of the settings screens; created on the first read of Instance.
class GameManager {
public:
    using SettingDelegate = engine::Action<bool /*value*/, std::string /*settingName*/>;

    static GameManager& Instance();

    bool isPlaying = false;
    // The backdrop of the settings screen currently open.
    engine::Ref<engine::GameObject> settingBG;
    // The settings-panel bus.
    SettingDelegate _setting;

private:
    GameManager() = default;
};

} // namespace Assets::Game::Scripts::Managers
