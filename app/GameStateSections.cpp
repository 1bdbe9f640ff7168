/*
 * Supplies four sections of the end-of-run dump: tutorial, game, levels and preferences. Each is a
 * function that builds JSON from the game's singletons or stored values when called, so it shows
 * the state at that moment and keeps none of its own. A singleton may be absent in the loaded
 * scene, so each is tested before use. Its data is then left out, or the section becomes null,
 * rather than filled with made-up values.
 */
#include "app/GameStateSections.h"

#include <nlohmann/json.hpp>

#include "engine/debug/StateDump.h"
#include "engine/platform/PlayerPrefs.h"

#include "Assets/Game/Scripts/GameState.h"
#include "Assets/Game/Scripts/Gameplaymanagernew.h"
#include "Assets/Game/Scripts/Managers/GamePlayManager.h"
#include "Assets/Game/Scripts/Managers/Level_Manager/LevelManager.h"
#include "Assets/Game/Scripts/Managers/TutorialManager.h"
#include "Assets/Game/Scripts/SaveKeys.h"
#include "Assets/Game/Scripts/SaveLoad.h"

#include "app/DumpValues.h"

namespace looplegion {

namespace {

using Json = nlohmann::json;
using Assets::Game::Scripts::Managers::GamePlayManager;
using Assets::Game::Scripts::Managers::Level_Manager::LevelManager;

// The stored preferences the game reads and writes.
constexpr const char* kPreferenceKeys[] = {"CurrentRealLevel",
                                           "IsTutorialLevelCompleted",
                                           "CurrentLevel",
                                           "HasTutorialFirstStepCompleted",
                                           "HasTutorialSecondStepCompleted",
                                           "HasTutorialThirdStepCompleted",
                                           "HasTutorialForthStepCompleted",
                                           "HasSecondOpponentShowed",
                                           "HasThirdOpponentShowed",
                                           "PlayerCarryCapacityUpgrade",
                                           "PlayerMoveSpeedUpgrade",
                                           "PlayerSoldierBuyUpgrade",
                                           "ShowMoneyOnBackInStation"};

// Each manager adds its own key only when it exists, so a reader must allow for one, both or an
// empty object.
Json Managers() {
    Json out = Json::object();
    if (GamePlayManager* manager = GamePlayManager::Instance.get()) {
        out["GamePlayManager"] = {{"gameState", EnumName(manager->GameState())},
                                  {"passiveIncome", manager->CurrentMoneyAmount()},
                                  {"conqueredBaseCount", manager->ConqueredBaseCount()}};
    }
    if (Gameplaymanagernew* manager = Gameplaymanagernew::Instance.get()) {
        out["Gameplaymanagernew"] = {{"gameState", EnumName(manager->GameState())}};
    }
    return out;
}

// The saved level comes from storage and is there even without a level manager; the remaining keys
// need one.
Json Levels() {
    Json out = {{"savedLevel", SaveLoad::Fetch(SaveKeys::_level)}};
    if (LevelManager* manager = LevelManager::Instance()) {
        out["startLevel"] = manager->startLevel;
        out["activeLevelChild"] = manager->CurrentLevel();
        out["currentRealLevel"] = manager->CurrentRealLevel();
        // A manager with no Levels object reports 0 instead of following a null reference.
        out["levelCount"] = manager->Levels ? manager->Levels->childCount() : 0;
    }
    return out;
}

Json Preferences() {
    Json out = Json::object();
    for (const char* key : kPreferenceKeys) {
        // Tested first so that a preference never stored is missing from the dump and cannot be
        // mistaken for a stored 0.
        if (engine::PlayerPrefs::HasKey(key)) {
            out[key] = engine::PlayerPrefs::GetInt(key);
        }
    }
    return out;
}

// Which of the tutorial's pointers are showing: they tell its part.
Json Tutorial() {
    using Assets::Game::Scripts::Managers::TutorialManager;
    TutorialManager* tutorial = TutorialManager::Instance.get();
    if (tutorial == nullptr) {
        // Becomes a JSON null, which tells "no tutorial here" from a tutorial whose pointers are
        // all hidden.
        return nullptr;
    }
    const auto marker = [](const auto& target) { return target && target->enabled(); };
    // Looks at the object's own switch, not its parents', so an arrow under an inactive parent
    // still counts as shown.
    const auto shown = [](const engine::Ref<engine::Transform>& item) {
        return item && item->gameObject()->activeSelf();
    };
    // A pointer counts only when both halves are there: the indicator component enabled and its
    // arrow object switched on. With either one unset or off the value is false.
    return {{"firstBase", marker(tutorial->FirstCapturableBaseIndicator) && shown(tutorial->ArrowCaptureIndicator)},
            {"sellingArea", marker(tutorial->SellingAreaBaseIndicator) && shown(tutorial->ArrowSellingIndicator)},
            {"upgradeArea", marker(tutorial->UpgradeAreaIndicator) && shown(tutorial->ArrowUpgradeIndicator)},
            {"buyButtonPulse", tutorial->BuyButtonSequence.IsActive()}};
}

} // namespace

// Hands over the functions themselves, not their results, so they can be added at start-up before
// any scene or manager exists.
void AddGameStateSections() {
    engine::StateDump::Add("tutorial", Tutorial);
    engine::StateDump::Add("game", Managers);
    engine::StateDump::Add("levels", Levels);
    engine::StateDump::Add("preferences", Preferences);
}

} // namespace looplegion
