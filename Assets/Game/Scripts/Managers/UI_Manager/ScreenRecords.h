#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Assets::Game::Scripts::Managers::UI_Manager {

// The screens the interface handlers show and hide, configured in data.
struct MainMenu {
    engine::Ref<engine::GameObject> Panel;
};

struct Gameplay {
    std::string LevelText = "Level :";
    engine::Ref<engine::Text> levelNumber;
    engine::Ref<engine::GameObject> Panel;
};

struct LevelComplete {
    float delay = 1.5f; // seconds of game time before the panel shows
    engine::Ref<engine::GameObject> Panel;
};

struct LevelFail {
    float delay = 1.5f;
    engine::Ref<engine::GameObject> Panel;
};

// Declared for the recruit screen; no handler holds one.
struct Recruit {
    float delay = 1.5f;
    engine::Ref<engine::GameObject> Panel;
};

// Shows or hides a configured panel; a missing panel fails the caller's operation.
inline void ShowPanel(const engine::Ref<engine::GameObject>& panel, bool shown) {
    panel->SetActive(shown);
}

} // namespace Assets::Game::Scripts::Managers::UI_Manager
