/*
 * Keeps two yes/no flags in the engine's player preferences as the integers 1 and 0; both getters
 * share one reader, while the setters write directly.
 */
#include "Assets/Game/Scripts/Managers/OpponentShowFlags.h"

#include "engine/platform/PlayerPrefs.h"

namespace {

bool ReadFlag(const char* key) {
    if (!engine::PlayerPrefs::HasKey(key)) {
        engine::PlayerPrefs::SetInt(key, 0);
        return false;
    }
    // Only an exact 1 counts as true, so a stored 2 or -1 reads as false.
    return engine::PlayerPrefs::GetInt(key) == 1;
}

} // namespace

bool OpponentShowFlags::HasSecondOpponentShowed() {
    return ReadFlag(kHasSecondOpponentShowedKey);
}

bool OpponentShowFlags::HasThirdOpponentShowed() {
    return ReadFlag(kHasThirdOpponentShowedKey);
}

void OpponentShowFlags::SetSecondOpponentShowed(bool value) {
    engine::PlayerPrefs::SetInt(kHasSecondOpponentShowedKey, value ? 1 : 0);
}

void OpponentShowFlags::SetThirdOpponentShowed(bool value) {
    engine::PlayerPrefs::SetInt(kHasThirdOpponentShowedKey, value ? 1 : 0);
}
