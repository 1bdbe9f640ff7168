#include "Assets/Game/Scripts/Managers/UI_Manager/UMLevelComplete.h"

#include "engine/platform/Haptics.h"

#include "Assets/Game/Scripts/GameStateArgument.h"
#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundManager.h"

using GameSound = ::Assets::Game::Scripts::Managers::SoundManager::Scripts::SoundManager;

namespace Assets::Game::Scripts::Managers::UI_Manager {

void UMLevelComplete::OnEventRaisedCallback(const std::vector<engine::Value>& param) {
    OnEventRaisedCallback(GameStateArgument(param));
}

void UMLevelComplete::OnEventRaisedCallback(GameState state) {
    if (state != GameState::LevelComplete) {
        ShowPanel(_levelComplete.Panel, false);
        return;
    }
    // Starting the finished routine again does nothing, so the panel shows once per scene.
    if (!isCalled) {
        isCalled = true;
        StartCoroutine(EndOfLevel());
    }
}

engine::Coroutine UMLevelComplete::EndOfLevel() {
    co_await engine::WaitForSeconds{_levelComplete.delay};
    engine::Haptics::Play(engine::HapticType::Success);
    GameSound::PlaySound(GameSound::kLevelWin);
    ShowPanel(_levelComplete.Panel, true);
}

} // namespace Assets::Game::Scripts::Managers::UI_Manager
