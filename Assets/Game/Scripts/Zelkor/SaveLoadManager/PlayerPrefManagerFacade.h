/*
 * Puts the level-progress store behind an interface, passing both calls unchanged to a manager
 * held by value.
 */
#pragma once

#include "Assets/Game/Scripts/Zelkor/SaveLoadManager/IPlayerPrefManagerFacade.h"
#include "Assets/Game/Scripts/Zelkor/SaveLoadManager/PlayerPrefManager.h"

namespace Zelkor::SaveLoadManager {

// Forwards to its preferences manager.
class PlayerPrefManagerFacade : public IPlayerPrefManagerFacade {
public:
    Zelkor::SaveLoadManager::PlayerPrefManager PlayerPrefManager;

    void SaveLevelProgress(int level) override { PlayerPrefManager.SaveLevelProgress(level); }
    // Not a pure read: without a stored level, this call also writes level 1.
    int LoadLevelProgress() override { return PlayerPrefManager.LoadLevelProgress(); }
};

} // namespace Zelkor::SaveLoadManager
