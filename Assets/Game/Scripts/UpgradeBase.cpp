/*
 * Keeps an upgrade's level in memory and mirrors it in the stored preferences. Only Load and
 * IncreaseCurrentLevel write there, so a Reset or decrease alone is undone by the next Load.
 */
#include "Assets/Game/Scripts/UpgradeBase.h"

#include <stdexcept>

#include "engine/platform/PlayerPrefs.h"

void UpgradeBase::Reset() {
    CurrentLevel = 0;
}

void UpgradeBase::Load() {
    if (!engine::PlayerPrefs::HasKey(SaveKey())) {
        engine::PlayerPrefs::SetInt(SaveKey(), 0);
    }
    CurrentLevel = engine::PlayerPrefs::GetInt(SaveKey());
}

UpgradeValues UpgradeBase::GetCurrentLevelValues() {
    return GetSpesificLevelValues(CurrentLevel);
}

UpgradeValues UpgradeBase::GetSpesificLevelValues(std::int32_t level) {
    // With 3 rows, levels 0 to 2 pass and level 3 throws.
    if (level < 0 || static_cast<std::size_t>(level) >= Levels.size()) {
        throw std::out_of_range(SaveKey() + ": level " + std::to_string(level) + " is outside its table of " +
                                std::to_string(Levels.size()) + " levels");
    }
    return Levels[static_cast<std::size_t>(level)];
}

void UpgradeBase::IncreaseCurrentLevel() {
    ++CurrentLevel;
    engine::PlayerPrefs::SetInt(SaveKey(), CurrentLevel);
}

void UpgradeBase::DecreaseCurrentLevel() {
    if (CurrentLevel > 0) {
        --CurrentLevel;
    }
}

bool UpgradeBase::CheckIsLastLevel() {
    // Widening to 64 bits keeps the addition from overflowing. With 3 rows, level 1 gives false
    // and level 2 true; an empty table gives true from level 0.
    return static_cast<std::int64_t>(CurrentLevel) + 1 >= static_cast<std::int64_t>(Levels.size());
}

std::int32_t UpgradeBase::GetCurrentLevel() {
    return CurrentLevel;
}
