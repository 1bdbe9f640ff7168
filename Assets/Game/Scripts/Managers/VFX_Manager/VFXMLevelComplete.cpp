/*
 * Starts the confetti on a LevelComplete event; a repeated event calls Play again.
 */
#include "Assets/Game/Scripts/Managers/VFX_Manager/VFXMLevelComplete.h"


namespace Assets::Game::Scripts::Managers::VFX_Manager {

void VFXMLevelComplete::OnGameState(GameState state) {
    if (state == GameState::LevelComplete) {
        _levelComplete.Confetti->Play();
    }
}

} // namespace Assets::Game::Scripts::Managers::VFX_Manager
