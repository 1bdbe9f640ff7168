/*
 * Gives game code one shared source of layer numbers and tag texts, so that components compare
 * against the same values. A caller goes through Instance and then a getter; since the fields are
 * const, getters may be called in any order and at any time. Numbers come back by value and texts
 * by reference to the members.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Assets::Game::Scripts::Managers {

// The physics layer numbers and tag texts the game's components recognise each other by. Created
// on the first read of Instance and kept for the process; every value is fixed at construction.
// Layers 8 to 19 must match the layer table of the scene configuration.
class LayerTagManager {
public:
    static LayerTagManager& Instance();

    // An index, not a bit mask: where a mask is wanted the caller has to shift, as in 1 << 8 = 256
    // for the player layer.
    std::int32_t DefaultLayerIndex() const { return defaultLayerIndex; }
    std::int32_t PlayerLayerIndex() const { return playerLayerIndex; }
    std::int32_t GroundLayerIndex() const { return groundLayerIndex; }
    std::int32_t EnvironmentLayerIndex() const { return environmentLayerIndex; }
    std::int32_t EnemyLayerIndex() const { return enemyLayerIndex; }
    std::int32_t MainCharacterLayerIndex() const { return mainCharacterLayerIndex; }
    std::int32_t DeadPlayerCharLayerIndex() const { return deadPlayerCharLayerIndex; }
    std::int32_t DeadEnemyCharLayerIndex() const { return deadEnemyCharLayerIndex; }
    std::int32_t RouteIndicatorLayerIndex() const { return routeIndicatorLayerIndex; }
    std::int32_t BulletLayerIndex() const { return bulletLayerIndex; }
    std::int32_t ManPointLayerIndex() const { return manPointLayerIndex; }
    std::int32_t CollectableLayerIndex() const { return collectableLayerIndex; }
    // A layer number like those above, although its name does not say so.
    std::int32_t EngagementCircleIndex() const { return engagementCircleIndex; }

    // The reference stays valid as long as the instance does, so callers may hold it without
    // copying.
    const std::string& PlayerTag() const { return playerTag; }
    const std::string& CameraParent() const { return cameraParent; }
    const std::string& RecruitCameraParent() const { return recruitCameraParent; }
    const std::string& EnemyCommanderTag() const { return enemyCommander; }
    const std::string& RecruitedManPoints() const { return recruitedManPoints; }
    const std::string& GrenadeExplosion() const { return grenadeExplosion; }
    const std::string& BulletHit() const { return bulletHit; }
    const std::string& RecruitBaseSpawnPointsParent() const { return recruitBaseSpawnPointsParent; }

private:
    // Private, so that other code cannot build a second set from scratch.
    LayerTagManager() = default;

    const std::int32_t defaultLayerIndex = 0;
    // The numbers 8 to 19 are used once each, so no two kinds share a layer; a new entry needs a
    // number of its own.
    const std::int32_t playerLayerIndex = 8;
    const std::int32_t groundLayerIndex = 9;
    const std::int32_t environmentLayerIndex = 10;
    const std::int32_t enemyLayerIndex = 11;
    const std::int32_t mainCharacterLayerIndex = 12;
    const std::int32_t deadPlayerCharLayerIndex = 13;
    const std::int32_t deadEnemyCharLayerIndex = 14;
    const std::int32_t routeIndicatorLayerIndex = 15;
    const std::int32_t bulletLayerIndex = 16;
    const std::int32_t manPointLayerIndex = 17;
    const std::int32_t collectableLayerIndex = 18;
    const std::int32_t engagementCircleIndex = 19;

    // MoneyManager::Start finds the player object by this text; with no object so tagged, its
    // playerTrans stays null.
    const std::string playerTag = "Player";
    const std::string cameraParent = "CameraParent";
    const std::string recruitCameraParent = "RecruitCameraParent";
    const std::string enemyCommander = "EnemyCommander";
    const std::string recruitedManPoints = "RecruitedManPoints";
    const std::string grenadeExplosion = "GrenadeExplosion";
    const std::string bulletHit = "BulletHit";
    const std::string recruitBaseSpawnPointsParent = "RecruitBaseSpawnPointsParent";
};

} // namespace Assets::Game::Scripts::Managers
