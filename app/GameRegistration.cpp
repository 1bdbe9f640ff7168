/*
 * Hooks the game into the engine: first its types, then its scene under a short name, then its
 * sections of the state dump. The registered scene and the default one share a constant.
 */
#include "app/GameRegistration.h"

#include "engine/scene/SceneManager.h"

#include "Assets/Game/Scripts/GameRegistration.h"

#include "app/AreaStateSection.h"
#include "app/EnemyStateSection.h"
#include "app/GameStateSections.h"
#include "app/PlayStatsSection.h"
#include "app/SettingsStateSection.h"
#include "app/SquadStateSection.h"
#include "app/TerritoryStateSection.h"
#include "app/UpgradePanelSection.h"

namespace looplegion {

namespace {
constexpr const char* kGameScene = "Assets/Game/Scenes/GameScene.json";
} // namespace

// The leading :: below picks the game's global function; without it this one would call itself
// forever.
void RegisterGameTypes() {
    ::RegisterGameTypes();
    engine::SceneManager::RegisterScene("GameScene", kGameScene);
    AddGameStateSections();
    AddSquadStateSection();
    AddTerritoryStateSections();
    AddAreaStateSections();
    AddUpgradePanelSection();
    AddSettingsStateSection();
    AddEnemyStateSection();
    AddPlayStatsSection();
}

std::string DefaultScenePath() {
    return kGameScene;
}

} // namespace looplegion
