/*
 * Hands the configured scene name to the engine's scene manager on request.
 */
#include "Assets/Game/Scripts/LoadScene.h"

#include "engine/scene/SceneManager.h"

void LoadScene::LoadGivenScene() {
    engine::SceneManager::LoadScene(sceneName);
}
