/*
 * Decides at scene load which child of Levels is shown and keeps the counters behind that choice.
 * Awake runs the sequence: publish the instance, start the services, load the counter, skip ahead
 * after a full round of levels, activate the child and publish the final numbers. The level
 * counter goes through SaveLoad, while the real level and the tutorial flag live in PlayerPrefs
 * and are read afresh on each query.
 */
#include "Assets/Game/Scripts/Managers/Level_Manager/LevelManager.h"

#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SocialPlatform.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Application.h"

#include "Assets/Game/Scripts/Managers/GameManager.h"
#include "Assets/Game/Scripts/SaveKeys.h"
#include "Assets/Game/Scripts/SaveLoad.h"
#include "Assets/Game/Scripts/TutorialProgress.h"

namespace Assets::Game::Scripts::Managers::Level_Manager {

namespace {
// Process-wide, since Awake runs again with each scene load but the social platform is to be
// initialised once.
bool socialStarted = false;

// The saved counter, or 1 when the save holds one the game cannot start from; a bad one is set
// aside so that the next start does not meet it again.
std::int32_t FetchStartLevel() {
    std::string problem;
    try {
        const std::int32_t saved = SaveLoad::Fetch(SaveKeys::_level);
        // A 0 or negative counter could make (startLevel - 1) % count negative, which is no child
        // index.
        if (saved >= 1) {
            return saved;
        }
        problem = "is " + std::to_string(saved) + ", below 1";
    } catch (const nlohmann::json::exception& error) {
        problem = std::string("does not decode as a number (") + error.what() + ")";
    }
    // Reached both by a number below 1 and by a value that fails to decode; exceptions of other
    // types leave this function.
    const std::optional<std::filesystem::path> sideline = SaveLoad::SetAside(SaveKeys::_level.Key);
    engine::Log::Warning("The saved level " + problem + "; " +
                         (sideline ? "the save was set aside as " + sideline->string() + "; " : "") +
                         "starting from level 1");
    return 1;
}

// Lets Awake go on to activate a level even when the write fails with a runtime_error.
void WriteProgress() {
    try {
        SaveLoad::SaveProgress();
    } catch (const std::runtime_error&) {
        // Logged by the writer; the counter holds for this run and the next save tries again.
    }
}
} // namespace

// Compares with max - by because counter + by could overflow; by must not be negative, or the
// subtraction would overflow instead. With by = 3, a counter of 2147483646 exceeds 2147483644 and
// gives 2147483647.
std::int32_t LevelManager::RaiseCounter(std::int32_t counter, std::int32_t by) {
    return counter > std::numeric_limits<std::int32_t>::max() - by ? std::numeric_limits<std::int32_t>::max()
                                                                   : counter + by;
}

// Searches the scene only while the cached Ref is empty; the result is null when no manager is
// found, so callers must check it.
LevelManager* LevelManager::Instance() {
    if (!instance) {
        instance = engine::FindObjectOfType<LevelManager>();
    }
    return instance.get();
}

int LevelManager::LevelCount() const {
    return Levels ? Levels->childCount() : 0;
}

std::int32_t LevelManager::GetCurrentLevel() const {
    const int count = LevelCount();
    if (count == 0) {
        throw std::logic_error("LevelManager: Levels has no children");
    }
    // With 5 children a startLevel of 7 gives 6 % 5 = 1, the second child.
    return (startLevel - 1) % count;
}

// The stored preference decides and the field is a copy of the last value read. A first read
// stores 1, so asking has a side effect.
std::int32_t LevelManager::CurrentRealLevel() {
    if (engine::PlayerPrefs::HasKey(kCurrentRealLevelKey)) {
        currentRealLevel = engine::PlayerPrefs::GetInt(kCurrentRealLevelKey);
    } else {
        engine::PlayerPrefs::SetInt(kCurrentRealLevelKey, 1);
        currentRealLevel = 1;
    }
    return currentRealLevel;
}

void LevelManager::SetCurrentRealLevel(std::int32_t value) {
    currentRealLevel = value;
    engine::PlayerPrefs::SetInt(kCurrentRealLevelKey, value);
}

bool LevelManager::IsTutorialLevelCompleted() {
    if (!engine::PlayerPrefs::HasKey(kIsTutorialLevelCompletedKey)) {
        engine::PlayerPrefs::SetInt(kIsTutorialLevelCompletedKey, 0);
        isTutorialLevelCompleted = false;
        return false;
    }
    const int stored = engine::PlayerPrefs::GetInt(kIsTutorialLevelCompletedKey);
    // A stored number other than 0 or 1 leaves the field, and so the answer, as it was.
    if (stored == 1 || stored == 0) {
        isTutorialLevelCompleted = stored == 1;
    }
    return isTutorialLevelCompleted;
}

void LevelManager::SetIsTutorialLevelCompleted(bool value) {
    isTutorialLevelCompleted = value;
    engine::PlayerPrefs::SetInt(kIsTutorialLevelCompletedKey, value ? 1 : 0);
}

void LevelManager::SendCustomAttributionEvent(const std::string& eventName,
                                              const std::map<std::string, std::string>& eventDictionary) {
    engine::Attribution::CustomEvent(eventName, eventDictionary);
}

// levelNumber is 0-based. The children all go off first, so a number without a child throws with
// no level showing.
void LevelManager::ActivateLevel(int levelNumber) {
    const int count = LevelCount();
    for (int i = 0; i < count; ++i) {
        Levels->GetChild(i)->gameObject()->SetActive(false);
    }
    engine::Transform* chosen = Levels->GetChild(levelNumber);
    if (chosen == nullptr) {
        throw std::out_of_range("LevelManager: there is no level child " + std::to_string(levelNumber));
    }
    chosen->gameObject()->SetActive(true);
}

void LevelManager::Awake() {
    instance = this;
    engine::Analytics::Get();
    if (!socialStarted) {
        socialStarted = true;
        engine::SocialPlatform::Initialise();
    }
    SendCustomAttributionEvent("GameStarted", {{"Game Started: ", "!"}});
    engine::Analytics::ProgressionEvent("Start", "Game Started");
    engine::Haptics::Initialise();
    engine::Application::SetTargetFrameRate(kTargetFrameRate);

    startLevel = FetchStartLevel();
    const int count = LevelCount();
    if (count == 0) {
        throw std::logic_error("LevelManager: Levels has no children to activate");
    }
    // startLevel - 1 is a multiple of the child count after a full round; the >= 2 test keeps a
    // first start at child 0. With 5 children, 6 becomes 9 and 8 % 5 picks child 3, so the new
    // round passes over children 0 to 2. The raised counter is saved at once for the next load to
    // continue from.
    if (startLevel >= 2 && (startLevel - 1) % count == 0) {
        startLevel = RaiseCounter(startLevel, kSkipAhead);
        SaveLoad::Save(SaveKeys::_level.Key, startLevel);
        WriteProgress();
    }
    currentLevel = (startLevel - 1) % count;
    ActivateLevel(currentLevel);
    GameManager::Instance().isPlaying = true;
    _startLevel.SetValue(startLevel);
    _currentLevel.SetValue(currentLevel);
}

void LevelManager::OnDestroy() {
    // Another manager may already have taken over the cache, so only its current holder clears it.
    if (instance.get() == this) {
        instance = nullptr;
    }
}

} // namespace Assets::Game::Scripts::Managers::Level_Manager
