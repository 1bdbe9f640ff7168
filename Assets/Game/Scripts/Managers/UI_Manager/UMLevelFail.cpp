#include "Assets/Game/Scripts/Managers/UI_Manager/UMLevelFail.h"

#include "engine/platform/Haptics.h"

#include "Assets/Game/Scripts/GameStateArgument.h"
#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundManager.h"

using GameSound = ::Assets::Game::Scripts::Managers::SoundManager::Scripts::SoundManager;

namespace Assets::Game::Scripts::Managers::UI_Manager {

void UMLevelFail::OnEventRaisedCallback(const std::vector<engine::Value>& param) {
    OnEventRaisedCallback(GameStateArgument(param));
}

void UMLevelFail::OnEventRaisedCallback(GameState state) {
    if (state != GameState::LevelFail) {
        ShowPanel(_levelFail.Panel, false);
        return;
    }
    // Starting the finished routine again does nothing, so the panel shows once per scene.
    if (!isCalled) {
        isCalled = true;
        StartCoroutine(EndOfLevel());
    }
}

engine::Coroutine UMLevelFail::EndOfLevel() {
    co_await engine::WaitForSeconds{_levelFail.delay};
    engine::Haptics::Play(engine::HapticType::Warning);
    GameSound::PlaySound(GameSound::kLevelFail);
    ShowPanel(_levelFail.Panel, true);
}

} // namespace Assets::Game::Scripts::Managers::UI_Manager
