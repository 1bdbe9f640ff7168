/*
 * Picks one of three sky materials from the current level number and puts it on this object's
 * renderer at start.
 */
#include "Assets/Game/Scripts/SkyScript.h"

#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Managers/Level_Manager/LevelManager.h"

void SkyScript::Start() {
    using Assets::Game::Scripts::Managers::Level_Manager::LevelManager;
    MRenderer = GetComponent<engine::Renderer>();
    LevelManager* levels = LevelManager::Instance();
    if (MRenderer == nullptr || levels == nullptr) {
        return;
    }
    const engine::Ref<engine::Material> looks[kLookCount] = {mat1, mat2, mat3};
    // The second modulo keeps the index in 0 to 2 for negative levels: 4 gives 1, and -1 gives -1
    // + 3 = 2.
    const int look = ((levels->GetCurrentLevel() % kLookCount) + kLookCount) % kLookCount;
    MRenderer->SetSharedMaterial(looks[look].get());
}
