/*
 * Reveals a panel once after a delay, with the record and cues supplied by the concrete class, and
 * hides it on events for other states.
 */
#include "Assets/Game/Scripts/Managers/UI_Manager/EndOfLevelPanel.h"

#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundManager.h"
#include "Assets/Game/Scripts/Managers/UI_Manager/ScreenRecords.h"

using GameSound = ::Assets::Game::Scripts::Managers::SoundManager::Scripts::SoundManager;

namespace Assets::Game::Scripts::Managers::UI_Manager {

void EndOfLevelPanel::OnGameState(GameState state) {
    if (state != shownIn_) {
        ShowPanel(Panel(), false);
        return;
    }
    // Starting the finished routine again does nothing, so the panel shows once per scene.
    if (!isCalled) {
        // Set before the routine starts, so a repeated event during the delay does not start a
        // second one.
        isCalled = true;
        StartCoroutine(EndOfLevel());
    }
}

engine::Coroutine EndOfLevelPanel::EndOfLevel() {
    co_await engine::WaitForSeconds{Delay()};
    engine::Haptics::Play(haptic_);
    GameSound::PlaySound(sound_);
    ShowPanel(Panel(), true);
}

} // namespace Assets::Game::Scripts::Managers::UI_Manager
