/*
 * Resets the time scale on disable and reloads the active scene on a close that needs it.
 */
#include "Assets/Game/Scripts/Settings.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

void Settings::OnDisable() {
    engine::Time::SetTimeScale(1.0f);
}

void Settings::OnClose() {
    if (!hasToReload) {
        return;
    }
    // Cleared first, so a second close does not load again.
    hasToReload = false;
    engine::SceneManager::LoadScene(engine::SceneManager::activeScene()->path());
}
