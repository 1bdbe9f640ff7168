/*
 * Lets callers save and load the level number without knowing where it is stored.
 */
#pragma once

namespace Zelkor::SaveLoadManager {

class IPlayerPrefManagerFacade {
public:
    virtual ~IPlayerPrefManagerFacade() = default;
    virtual void SaveLevelProgress(int level) = 0;
    virtual int LoadLevelProgress() = 0;
};

} // namespace Zelkor::SaveLoadManager
