#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/GenericReference.h"
#include "Assets/Game/Scripts/TutorialProgress.h"

namespace Assets::Game::Scripts::Managers::Level_Manager {

// Picks the active level child from the saved level counter at every scene load, keeps the
// level number the player sees, and starts the platform services.
class LevelManager : public engine::Behaviour {
public:
    static constexpr int kTargetFrameRate = 30;
    static constexpr int kSkipAhead = 3;
    static constexpr const char* kCurrentRealLevelKey = "CurrentRealLevel";
    static constexpr const char* kIsTutorialLevelCompletedKey =
        TutorialProgress::kIsTutorialLevelCompletedKey;

    static inline engine::Ref<LevelManager> instance;

    engine::Ref<engine::Transform> Levels;
    engine::Ref<engine::Transform> SpawnPoints;
    std::int32_t startLevel = 1;   // 1-based counter: +1 per win, +3 at each skip-ahead
    std::int32_t currentLevel = 1; // 0-based index of the active child of Levels
    GenericReference<int> _startLevel;
    GenericReference<int> _currentLevel;
    bool isTutorialLevelCompleted = false;
    std::int32_t currentRealLevel = 0;

    // counter + by, held at the largest counter rather than wrapping.
    static std::int32_t RaiseCounter(std::int32_t counter, std::int32_t by);

    // The cached manager, or the scene's one (found and cached) when the cache is empty.
    static LevelManager* Instance();

    std::int32_t CurrentLevel() const { return currentLevel; }
    // (startLevel − 1) modulo the number of level children.
    std::int32_t GetCurrentLevel() const;
    std::int32_t CurrentRealLevel();
    void SetCurrentRealLevel(std::int32_t value);
    bool IsTutorialLevelCompleted();
    void SetIsTutorialLevelCompleted(bool value);

    void SendCustomAttributionEvent(const std::string& eventName,
                                    const std::map<std::string, std::string>& eventDictionary);
    void ActivateLevel(int levelNumber);

    void Awake() override;
    void OnDestroy() override;

private:
    int LevelCount() const;
};

} // namespace Assets::Game::Scripts::Managers::Level_Manager
