/*
 * Describes the level manager, the state handlers, the screen records and the menu components to
 * the engine's type registry by tying string names to member pointers. RegisterLevelTypes runs the
 * engine type registration first, then the plain records, then the components. Handlers go through
 * RegisterHandler, so they share one operation, and some chain fields of their own onto the
 * builder it returns. The strings are separate literals: renaming a member in C++ leaves its
 * registered name as it was.
 */
#include "Assets/Game/Scripts/LevelRegistration.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Once.h"

#include "Assets/Game/Scripts/ChooseCompleteButton.h"
#include "Assets/Game/Scripts/CompleteBaseMarker.h"
#include "Assets/Game/Scripts/EngineTypes.h"
#include "Assets/Game/Scripts/GamePlayUI.h"
#include "Assets/Game/Scripts/MainMenuUI.h"
#include "Assets/Game/Scripts/Managers/Level_Manager/LMGameplay.h"
#include "Assets/Game/Scripts/Managers/Level_Manager/LMLevelComplete.h"
#include "Assets/Game/Scripts/Managers/Level_Manager/LMLevelFail.h"
#include "Assets/Game/Scripts/Managers/Level_Manager/LMMainMenu.h"
#include "Assets/Game/Scripts/Managers/Level_Manager/LMRecruit.h"
#include "Assets/Game/Scripts/Managers/Level_Manager/LevelManager.h"
#include "Assets/Game/Scripts/Managers/UI_Manager/UMGameplay.h"
#include "Assets/Game/Scripts/Managers/UI_Manager/UMLevelComplete.h"
#include "Assets/Game/Scripts/Managers/UI_Manager/UMLevelFail.h"
#include "Assets/Game/Scripts/Managers/UI_Manager/UMMainMenu.h"
#include "Assets/Game/Scripts/Managers/VFX_Manager/VFXMLevelComplete.h"
#include "Assets/Game/Scripts/UMRecruit.h"

namespace {

using namespace Assets::Game::Scripts::Managers;

// Every game-state handler takes the state through the same data-bound operation.
template <class T> engine::TypeBuilder<T> RegisterHandler(const char* name) {
    // The cast picks the overload that takes a GameState, because the address of an overloaded
    // member alone names no single function; a handler without that overload fails to compile
    // here. T cannot be deduced from the arguments, so callers spell it out. The returned builder
    // lets them add fields after the shared part.
    return engine::Register<T>(name).template Base<engine::Behaviour>().Operation(
        "OnEventRaisedCallback", static_cast<void (T::*)(GameState)>(&T::OnEventRaisedCallback));
}

// These are registered as plain records: they name no Behaviour base and offer no operations.
void RegisterScreenRecords() {
    engine::Register<UI_Manager::MainMenu>("UI_Manager.MainMenu")
        .Field("Panel", &UI_Manager::MainMenu::Panel);
    engine::Register<UI_Manager::Gameplay>("UI_Manager.Gameplay")
        .Field("LevelText", &UI_Manager::Gameplay::LevelText)
        .Field("levelNumber", &UI_Manager::Gameplay::levelNumber)
        .Field("Panel", &UI_Manager::Gameplay::Panel);
    engine::Register<UI_Manager::LevelComplete>("UI_Manager.LevelComplete")
        .Field("delay", &UI_Manager::LevelComplete::delay)
        .Field("Panel", &UI_Manager::LevelComplete::Panel);
    engine::Register<UI_Manager::LevelFail>("UI_Manager.LevelFail")
        .Field("delay", &UI_Manager::LevelFail::delay)
        .Field("Panel", &UI_Manager::LevelFail::Panel);
    engine::Register<UI_Manager::Recruit>("UI_Manager.Recruit")
        .Field("delay", &UI_Manager::Recruit::delay)
        .Field("Panel", &UI_Manager::Recruit::Panel);
    // Unlike the screen records above, this name has no prefix, although the C++ type sits in
    // VFX_Manager.
    engine::Register<VFX_Manager::LevelCompleteVFX>("LevelCompleteVFX")
        .Field("Confetti", &VFX_Manager::LevelCompleteVFX::Confetti);
}

} // namespace

void RegisterLevelTypes() {
    // A function-local static is shared by all calls, so the call for which First() is true does
    // the work and later ones return at once.
    static engine::Once once;
    if (!once.First()) {
        return;
    }
    // Engine types come first and the records next, so both are registered before the components
    // below.
    RegisterEngineTypesForGame();
    RegisterScreenRecords();
    using Level_Manager::LevelManager;
    // startLevel and _startLevel are separate members, as are currentLevel and _currentLevel. Only
    // the underscore tells them apart, so keep each string with the member of the same spelling; a
    // swap would bind the name to the other one.
    engine::Register<LevelManager>("LevelManager")
        .Base<engine::Behaviour>()
        .Field("Levels", &LevelManager::Levels)
        .Field("SpawnPoints", &LevelManager::SpawnPoints)
        .Field("startLevel", &LevelManager::startLevel)
        .Field("currentLevel", &LevelManager::currentLevel)
        .Field("_startLevel", &LevelManager::_startLevel)
        .Field("_currentLevel", &LevelManager::_currentLevel)
        .Operation("ActivateLevel", &LevelManager::ActivateLevel);
    // These two handlers need nothing beyond the shared part, so the returned builder goes unused.
    RegisterHandler<Level_Manager::LMGameplay>("LMGameplay");
    RegisterHandler<Level_Manager::LMRecruit>("LMRecruit");
    // This handler and the next two each bind a _startLevel of their own, apart from the one on
    // LevelManager.
    RegisterHandler<Level_Manager::LMLevelComplete>("LMLevelComplete")
        .Field("_startLevel", &Level_Manager::LMLevelComplete::_startLevel);
    RegisterHandler<Level_Manager::LMLevelFail>("LMLevelFail")
        .Field("_startLevel", &Level_Manager::LMLevelFail::_startLevel);
    RegisterHandler<Level_Manager::LMMainMenu>("LMMainMenu")
        .Field("_startLevel", &Level_Manager::LMMainMenu::_startLevel);
    RegisterHandler<UI_Manager::UMMainMenu>("UMMainMenu")
        .Field("_mainMenu", &UI_Manager::UMMainMenu::_mainMenu);
    // GamePlayManager also has members called joystick and joystickChild; the bindings here belong
    // to UMGameplay alone.
    RegisterHandler<UI_Manager::UMGameplay>("UMGameplay")
        .Field("_startLevel", &UI_Manager::UMGameplay::_startLevel)
        .Field("_gameplay", &UI_Manager::UMGameplay::_gameplay)
        .Field("joystick", &UI_Manager::UMGameplay::joystick)
        .Field("joystickChild", &UI_Manager::UMGameplay::joystickChild);
    RegisterHandler<UI_Manager::UMLevelComplete>("UMLevelComplete")
        .Field("_levelComplete", &UI_Manager::UMLevelComplete::_levelComplete);
    RegisterHandler<UI_Manager::UMLevelFail>("UMLevelFail")
        .Field("_levelFail", &UI_Manager::UMLevelFail::_levelFail);
    RegisterHandler<UMRecruit>("UMRecruit");
    RegisterHandler<VFX_Manager::VFXMLevelComplete>("VFXMLevelComplete")
        .Field("_levelComplete", &VFX_Manager::VFXMLevelComplete::_levelComplete);

    // Types from here on do not use RegisterHandler, so they state their Behaviour base
    // themselves. Their operations are bound by plain member address; adding an overload of one,
    // say SetMoneyValue, would call for a cast like the one in RegisterHandler.
    engine::Register<GamePlayUI>("GamePlayUI")
        .Base<engine::Behaviour>()
        .Field("SettingsTransform", &GamePlayUI::SettingsTransform)
        .Field("HapticTransform", &GamePlayUI::HapticTransform)
        .Field("ReloadTransform", &GamePlayUI::ReloadTransform)
        .Field("LevelTransform", &GamePlayUI::LevelTransform)
        .Field("MoneyText", &GamePlayUI::MoneyText)
        .Field("BaseIconBackground", &GamePlayUI::BaseIconBackground)
        .Field("BaseIconText", &GamePlayUI::BaseIconText)
        .Field("StartButton", &GamePlayUI::StartButton)
        .Field("SquadMemberTextBackground", &GamePlayUI::SquadMemberTextBackground)
        .Field("SquadMemberText", &GamePlayUI::SquadMemberText)
        .Field("RecruitUI", &GamePlayUI::RecruitUI)
        .Field("RespawnCooldownText", &GamePlayUI::RespawnCooldownText)
        .Field("RecruitIndicators", &GamePlayUI::RecruitIndicators)
        .Field("OffIndicatorParent", &GamePlayUI::OffIndicatorParent)
        .Operation("SetMoneyValue", &GamePlayUI::SetMoneyValue)
        .Operation("BaseIconChangeSequence", &GamePlayUI::BaseIconChangeSequence)
        .Operation("BaseIconFinishSequence", &GamePlayUI::BaseIconFinishSequence)
        .Operation("SetSquadMemberText", &GamePlayUI::SetSquadMemberText)
        .Operation("SetRespawnCoolDownTextValue", &GamePlayUI::SetRespawnCoolDownTextValue)
        .Operation("ToggleCooldownUIArea", &GamePlayUI::ToggleCooldownUIArea)
        .Operation("ToggleRecruitIndicators", &GamePlayUI::ToggleRecruitIndicators)
        .Operation("ChangeActiveRecruitAreaItems", &GamePlayUI::ChangeActiveRecruitAreaItems)
        .Operation("ReturnToGamePlay", &GamePlayUI::ReturnToGamePlay);
    // MainMenuUI::Update calls OnTapToPlay too, so the bound operation and the keyboard share one
    // route into gameplay.
    engine::Register<MainMenuUI>("MainMenuUI")
        .Base<engine::Behaviour>()
        .Field("_gameStateEvent", &MainMenuUI::_gameStateEvent)
        .Operation("OnTapToPlay", &MainMenuUI::OnTapToPlay);
    engine::Register<ChooseCompleteButton>("ChooseCompleteButton")
        .Base<engine::Behaviour>()
        .Field("RecruitableSoldiersParent", &ChooseCompleteButton::RecruitableSoldiersParent)
        .Field("InputController", &ChooseCompleteButton::InputController)
        .Operation("OnPressedButton", &ChooseCompleteButton::OnPressedButton);
    // Registered with its base alone, so this entry offers no field or operation of its own.
    engine::Register<CompleteBaseMarker>("CompleteBaseMarker").Base<engine::Behaviour>();
}
