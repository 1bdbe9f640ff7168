#include "Assets/Game/Scripts/Managers/VFX_Manager/VFXMLevelComplete.h"

#include "Assets/Game/Scripts/GameStateArgument.h"

namespace Assets::Game::Scripts::Managers::VFX_Manager {

void VFXMLevelComplete::OnEventRaisedCallback(const std::vector<engine::Value>& param) {
    OnEventRaisedCallback(GameStateArgument(param));
}

void VFXMLevelComplete::OnEventRaisedCallback(GameState state) {
    if (state == GameState::LevelComplete) {
        _levelComplete.Confetti->Play();
    }
}

} // namespace Assets::Game::Scripts::Managers::VFX_Manager
