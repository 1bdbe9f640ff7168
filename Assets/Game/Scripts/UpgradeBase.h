#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

#include "Assets/Game/Scripts/UpgradeValues.h"

// An upgrade with a table of levels (index = level) whose current level lives in the stored
// preferences under SaveKey(). The last row is the maximum level and is never bought.
class UpgradeBase : public engine::Behaviour {
public:
    std::int32_t CurrentLevel = 1;
    std::vector<UpgradeValues> Levels;

    // In memory only.
    virtual void Reset();
    // Stores 0 under the key when it is missing, then takes the stored level.
    virtual void Load();
    // Throw std::out_of_range for a level outside the table.
    virtual UpgradeValues GetCurrentLevelValues();
    virtual UpgradeValues GetSpesificLevelValues(std::int32_t level);
    // Stores the new level at once.
    virtual void IncreaseCurrentLevel();
    // In memory only; never below 0.
    virtual void DecreaseCurrentLevel();
    // Also true beyond the last row, so no caller can buy past the table.
    virtual bool CheckIsLastLevel();
    virtual std::int32_t GetCurrentLevel();

protected:
    // The stored-preference key: the upgrade's class name.
    virtual const std::string& SaveKey() const = 0;
};
