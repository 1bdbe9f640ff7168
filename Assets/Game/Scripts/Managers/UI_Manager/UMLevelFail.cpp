/*
 * Binds the shared end-of-level routine to the LevelFail state, with the warning haptic and the
 * fail sound.
 */
#include "Assets/Game/Scripts/Managers/UI_Manager/UMLevelFail.h"

#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundManager.h"

using GameSound = ::Assets::Game::Scripts::Managers::SoundManager::Scripts::SoundManager;

namespace Assets::Game::Scripts::Managers::UI_Manager {

UMLevelFail::UMLevelFail() : EndOfLevelPanel(GameState::LevelFail, engine::HapticType::Warning, GameSound::kLevelFail) {}

} // namespace Assets::Game::Scripts::Managers::UI_Manager
