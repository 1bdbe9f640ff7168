/*
 * Binds the shared end-of-level routine to the LevelComplete state, with the success haptic and
 * the win sound; the base class does the rest.
 */
#include "Assets/Game/Scripts/Managers/UI_Manager/UMLevelComplete.h"

#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundManager.h"

using GameSound = ::Assets::Game::Scripts::Managers::SoundManager::Scripts::SoundManager;

namespace Assets::Game::Scripts::Managers::UI_Manager {

UMLevelComplete::UMLevelComplete() : EndOfLevelPanel(GameState::LevelComplete, engine::HapticType::Success, GameSound::kLevelWin) {}

} // namespace Assets::Game::Scripts::Managers::UI_Manager
