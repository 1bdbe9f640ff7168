/*
 * Describes the game's enumerations, components and shared assets to the engine's type registry
 * under text names. RegisterGameTypes is the entry point: on its first call it runs the local
 * groups below and then the groups declared in the other registration headers. Each entry pairs
 * strings with member pointers, fields for data and operations for methods. Shared enumerations
 * and base types go in before the types that build on them, while nested enumerations are
 * registered just before the class that uses them. The code here only describes types; it creates
 * no game objects.
 */
#include "Assets/Game/Scripts/GameRegistration.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Once.h"

#include "Assets/Game/Scripts/AreaRegistration.h"
#include "Assets/Game/Scripts/AttackType.h"
#include "Assets/Game/Scripts/BoolVariable.h"
#include "Assets/Game/Scripts/CameraRegistration.h"
#include "Assets/Game/Scripts/CapturableItemType.h"
#include "Assets/Game/Scripts/CapturablesRegistration.h"
#include "Assets/Game/Scripts/CaptureRegistration.h"
#include "Assets/Game/Scripts/ChildRename.h"
#include "Assets/Game/Scripts/CombatRegistration.h"
#include "Assets/Game/Scripts/DestroyTimer.h"
#include "Assets/Game/Scripts/EconomyRegistration.h"
#include "Assets/Game/Scripts/EmojiType.h"
#include "Assets/Game/Scripts/EnemyRegistration.h"
#include "Assets/Game/Scripts/EnemyType.h"
#include "Assets/Game/Scripts/EngineTypes.h"
#include "Assets/Game/Scripts/EventCallbackSerializer.h"
#include "Assets/Game/Scripts/EventData.h"
#include "Assets/Game/Scripts/FloatVariable.h"
#include "Assets/Game/Scripts/GameEvent.h"
#include "Assets/Game/Scripts/GameEventListener.h"
#include "Assets/Game/Scripts/GameEventTrigger.h"
#include "Assets/Game/Scripts/GamePlayUI.h"
#include "Assets/Game/Scripts/GameState.h"
#include "Assets/Game/Scripts/GameStateVariable.h"
#include "Assets/Game/Scripts/Gameplaymanagernew.h"
#include "Assets/Game/Scripts/GenericReference.h"
#include "Assets/Game/Scripts/GunType.h"
#include "Assets/Game/Scripts/HumanState.h"
#include "Assets/Game/Scripts/HumanType.h"
#include "Assets/Game/Scripts/IntVariable.h"
#include "Assets/Game/Scripts/LevelRegistration.h"
#include "Assets/Game/Scripts/LoadScene.h"
#include "Assets/Game/Scripts/Managers/GamePlayManager.h"
#include "Assets/Game/Scripts/Managers/Saving/AllGameData.h"
#include "Assets/Game/Scripts/Managers/UpdateGameStateVariable.h"
#include "Assets/Game/Scripts/MedalType.h"
#include "Assets/Game/Scripts/MedalTypes.h"
#include "Assets/Game/Scripts/ObjectDeleter.h"
#include "Assets/Game/Scripts/ObjectRotator.h"
#include "Assets/Game/Scripts/PlacementVariable.h"
#include "Assets/Game/Scripts/PlayerCollisionRegistration.h"
#include "Assets/Game/Scripts/PositionClamper.h"
#include "Assets/Game/Scripts/RemoteConfigData.h"
#include "Assets/Game/Scripts/RotationVariable.h"
#include "Assets/Game/Scripts/SceneObjectVariable.h"
#include "Assets/Game/Scripts/ScriptableBase.h"
#include "Assets/Game/Scripts/SettingsRegistration.h"
#include "Assets/Game/Scripts/SmallBehavioursRegistration.h"
#include "Assets/Game/Scripts/SquadRegistration.h"
#include "Assets/Game/Scripts/TeamType.h"
#include "Assets/Game/Scripts/TerritoryRegistration.h"
#include "Assets/Game/Scripts/TimedActivator.h"
#include "Assets/Game/Scripts/TutorialRegistration.h"
#include "Assets/Game/Scripts/UpgradeAreaRegistration.h"
#include "Assets/Game/Scripts/Utilities/Utility.h"
#include "Assets/Game/Scripts/Vec2Variable.h"
#include "Assets/Game/Scripts/Vec3Variable.h"
#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateController.h"
#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateDataScriptable.h"
#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateDependecy.h"
#include "Assets/Game/Scripts/ZoneType.h"

namespace {

using Assets::Game::Scripts::Managers::GamePlayManager;
using Assets::Game::Scripts::Managers::UpdateGameStateVariable;

// Registers the enumerations that several types share. Each pair ties a string to its enumerator
// explicitly, so reordering an enum leaves the mapping intact. An enumerator added to an enum has
// to be added here by hand, as the compiler does not report a missing pair.
void RegisterEnumerations() {
    engine::RegisterEnum<GameState>("GameState", {{"MainMenu", GameState::MainMenu},
                                                  {"Gameplay", GameState::Gameplay},
                                                  {"LevelComplete", GameState::LevelComplete},
                                                  {"LevelFail", GameState::LevelFail},
                                                  {"Pause", GameState::Pause},
                                                  {"Recruit", GameState::Recruit}});
    engine::RegisterEnum<TeamType>("TeamType", {{"None", TeamType::None},
                                                {"Player", TeamType::Player},
                                                {"Opponent1", TeamType::Opponent1},
                                                {"Opponent2", TeamType::Opponent2},
                                                {"Opponent3", TeamType::Opponent3}});
    // RunAndFight is a state of its own beside Running and Fighting, not a combination of the two,
    // so each of the three needs its pair.
    engine::RegisterEnum<HumanState>("HumanState", {{"None", HumanState::None},
                                                    {"Idle", HumanState::Idle},
                                                    {"Running", HumanState::Running},
                                                    {"Fighting", HumanState::Fighting},
                                                    {"Die", HumanState::Die},
                                                    {"RunAndFight", HumanState::RunAndFight}});
    // WeaponRifle accepts any of these kinds but takes a pooled hit effect only for Rifle; the
    // others fire without one.
    engine::RegisterEnum<GunType>("GunType", {{"None", GunType::None},
                                              {"Rifle", GunType::Rifle},
                                              {"Grenade", GunType::Grenade},
                                              {"RocketLauncher", GunType::RocketLauncher},
                                              {"Tank", GunType::Tank},
                                              {"MachineGun", GunType::MachineGun},
                                              {"Sniper", GunType::Sniper},
                                              {"Revolver", GunType::Revolver}});
    // The choice decides whether WeaponRifle::FireBullet does anything: with Melee it returns
    // before it touches the pool.
    engine::RegisterEnum<AttackType>("AttackType",
                                     {{"Melee", AttackType::Melee}, {"Range", AttackType::Range}});
    engine::RegisterEnum<HumanType>("HumanType",
                                    {{"Player", HumanType::Player}, {"Enemy", HumanType::Enemy}});
    engine::RegisterEnum<EnemyType>("EnemyType",
                                    {{"Patrol", EnemyType::Patrol}, {"Smart", EnemyType::Smart}});
    engine::RegisterEnum<CapturableItemType>("CapturableItemType", {{"None", CapturableItemType::None},
                                                                    {"Main", CapturableItemType::Main},
                                                                    {"Small", CapturableItemType::Small},
                                                                    {"Human", CapturableItemType::Human}});
    engine::RegisterEnum<ZoneType>(
        "ZoneType",
        {{"Normal", ZoneType::Normal}, {"Locked", ZoneType::Locked}, {"Destroyed", ZoneType::Destroyed}});
    // MedalType and MedalTypes below are separate enumerations whose names differ by one letter.
    // They share the strings Bronze, Silver and Gold, but only MedalTypes has None, so a field
    // must be matched with the right one.
    engine::RegisterEnum<MedalType>(
        "MedalType",
        {{"Bronze", MedalType::Bronze}, {"Silver", MedalType::Silver}, {"Gold", MedalType::Gold}});
    engine::RegisterEnum<MedalTypes>("MedalTypes", {{"None", MedalTypes::None},
                                                    {"Bronze", MedalTypes::Bronze},
                                                    {"Silver", MedalTypes::Silver},
                                                    {"Gold", MedalTypes::Gold}});
    engine::RegisterEnum<EmojiType>("EmojiType", {{"Positive", EmojiType::Positive},
                                                  {"Negative", EmojiType::Negative},
                                                  {"Laugh", EmojiType::Laugh},
                                                  {"EvilLaugh", EmojiType::EvilLaugh},
                                                  {"Shocked", EmojiType::Shocked}});
}

// Registers one concrete variable type with the fields it inherits. The value type is read from
// _defaultValue, so FloatVariable, which derives from GenericVariable<float>, gives T = float and
// the caller passes only the class and its name. Kind must derive from GenericVariable<T> for that
// same T, or the member pointers do not fit.
template <class Kind> void RegisterVariable(const char* name) {
    using T = std::remove_cvref_t<decltype(std::declval<Kind&>()._defaultValue)>;
    // The base named here is ScriptableBase, not the generic layer in between, so that layer's
    // fields are listed again for each variable type. The word template before Base is required
    // because the builder's type depends on Kind; without it the angle bracket would be parsed as
    // a comparison.
    engine::Register<Kind>(name)
        .template Base<ScriptableBase>()
        .Field("DeveloperDescription", &GenericVariable<T>::DeveloperDescription)
        .Field("_defaultValue", &GenericVariable<T>::_defaultValue)
        .Field("_originalValue", &GenericVariable<T>::_originalValue)
        .Field("isDefault", &GenericVariable<T>::isDefault);
}

// Registers one instance of the reference template, with its switch, its constant and its
// variable. The caller spells the template argument inside the name string, and nothing checks
// that the string agrees with T.
template <class T> void RegisterReference(const char* name) {
    engine::Register<GenericReference<T>>(name)
        .Field("UseConstant", &GenericReference<T>::UseConstant)
        .Field("ConstantValue", &GenericReference<T>::ConstantValue)
        .Field("Variable", &GenericReference<T>::Variable);
}

// Registers the event types, the variables and the references to them. It has to stay ahead of the
// state and saving groups, which name ScriptableBase as a base without registering it themselves.
void RegisterEventsAndVariables() {
    // Goes in first because the event and variable types that follow derive from it.
    engine::Register<ScriptableBase>("ScriptableBase");
    // No fields are listed: both listener lists hold run-time registrations, filled by
    // GameEventListener and GameEventTrigger, and are not part of the asset's own data.
    engine::Register<GameEvent>("GameEvent").Base<ScriptableBase>();
    // A plain struct without a base. It is described before GameEventTrigger, whose events field
    // is a list of these entries.
    engine::Register<EventData>("EventData")
        .Field("name", &EventData::name)
        .Field("gameEvent", &EventData::gameEvent)
        .Field("response", &EventData::response);
    engine::Register<GameEventListener>("GameEventListener")
        .Base<engine::Behaviour>()
        .Field("Event", &GameEventListener::Event)
        .Field("Response", &GameEventListener::Response);
    engine::Register<GameEventTrigger>("GameEventTrigger")
        .Base<engine::Behaviour>()
        .Field("events", &GameEventTrigger::events);

    // A new variable class needs one line here. The string repeats the class name, and the value
    // type follows from the class.
    RegisterVariable<BoolVariable>("BoolVariable");
    RegisterVariable<FloatVariable>("FloatVariable");
    RegisterVariable<IntVariable>("IntVariable");
    RegisterVariable<GameStateVariable>("GameStateVariable");
    RegisterVariable<Vec2Variable>("Vec2Variable");
    RegisterVariable<Vec3Variable>("Vec3Variable");
    RegisterVariable<RotationVariable>("RotationVariable");
    RegisterVariable<SceneObjectVariable>("SceneObjectVariable");
    RegisterVariable<PlacementVariable>("PlacementVariable");
    // References are registered for int and GameState only; a field that uses GenericReference
    // with another type needs its own line here.
    RegisterReference<int>("GenericReference<int>");
    RegisterReference<GameState>("GenericReference<GameState>");

    // The cast picks the overload of OnEventRaisedCallback that takes a GameState. The address of
    // an overloaded method is ambiguous until a target type selects one.
    engine::Register<UpdateGameStateVariable>("UpdateGameStateVariable")
        .Base<engine::Behaviour>()
        .Field("_gameState", &UpdateGameStateVariable::_gameState)
        .Operation("OnEventRaisedCallback", static_cast<void (UpdateGameStateVariable::*)(GameState)>(
                                                &UpdateGameStateVariable::OnEventRaisedCallback));
}

// Registers the two level managers. Renaming a member forces a change to its pointer, but the
// string beside it stays as it was, so the registered name changes only when the string is edited
// too.
void RegisterManagers() {
    // MaxSquadMemberCount is the number GamePlayUI::SetSquadMemberText shows after the slash. The
    // operations expose the state changes by name, and they are listed apart from the fields
    // because they point to methods.
    engine::Register<GamePlayManager>("GamePlayManager")
        .Base<engine::Behaviour>()
        .Field("_gameStateEvent", &GamePlayManager::_gameStateEvent)
        .Field("GamePlayUI", &GamePlayManager::GamePlayUI)
        .Field("joystick", &GamePlayManager::joystick)
        .Field("joystickChild", &GamePlayManager::joystickChild)
        .Field("gameState", &GamePlayManager::gameState)
        .Field("moneyAmount", &GamePlayManager::moneyAmount)
        .Field("BaseCountIngame", &GamePlayManager::BaseCountIngame)
        .Field("conqueredBaseCount", &GamePlayManager::conqueredBaseCount)
        .Field("moneyIncrementAmount", &GamePlayManager::moneyIncrementAmount)
        .Field("moneyIncrementTimer", &GamePlayManager::moneyIncrementTimer)
        .Field("MaxSquadMemberCount", &GamePlayManager::MaxSquadMemberCount)
        .Field("moneyIncrementThreshold", &GamePlayManager::moneyIncrementThreshold)
        .Field("IsFailed", &GamePlayManager::IsFailed)
        .Field("playerTransform", &GamePlayManager::playerTransform)
        .Field("EnemyLayerMask", &GamePlayManager::EnemyLayerMask)
        .Field("PlayerLayerMask", &GamePlayManager::PlayerLayerMask)
        .Field("BulletInteractionLayerMask", &GamePlayManager::BulletInteractionLayerMask)
        .Field("removedEnemyCount", &GamePlayManager::removedEnemyCount)
        .Operation("MainMenu", &GamePlayManager::MainMenu)
        .Operation("Gameplay", &GamePlayManager::Gameplay)
        .Operation("StageComplete", &GamePlayManager::StageComplete)
        .Operation("StageFail", &GamePlayManager::StageFail)
        .Operation("RecruitState", &GamePlayManager::RecruitState);
    // A separate type from GamePlayManager, not a base or a replacement entry. It shares four
    // operation names with it but has no RecruitState, and it keeps one bullet mask for each side
    // where the other has a single bullet mask.
    engine::Register<Gameplaymanagernew>("Gameplaymanagernew")
        .Base<engine::Behaviour>()
        .Field("_gameStateEvent", &Gameplaymanagernew::_gameStateEvent)
        .Field("gameState", &Gameplaymanagernew::gameState)
        .Field("ManPointTemplate", &Gameplaymanagernew::ManPointTemplate)
        .Field("joystick", &Gameplaymanagernew::joystick)
        .Field("joystickChild", &Gameplaymanagernew::joystickChild)
        .Field("BulletInteractionToPlayerLayerMask", &Gameplaymanagernew::BulletInteractionToPlayerLayerMask)
        .Field("BulletInteractionToEnemyLayerMask", &Gameplaymanagernew::BulletInteractionToEnemyLayerMask)
        .Operation("MainMenu", &Gameplaymanagernew::MainMenu)
        .Operation("Gameplay", &Gameplaymanagernew::Gameplay)
        .Operation("StageFail", &Gameplaymanagernew::StageFail)
        .Operation("StageComplete", &Gameplaymanagernew::StageComplete);
}

// Registers the second state system, which is independent of the GameState enumeration above. The
// using lines are local to this function, so the names they bring in do not leak into the other
// groups.
void RegisterStateFramework() {
    using namespace Zelkor::GameStatesFactory;
    using GameStates = GameStateFactory::GameStates;
    // The qualified name keeps this enumeration apart from GameState. The strings differ as well:
    // MAIN_MENU here, MainMenu there.
    engine::RegisterEnum<GameStates>("GameStateFactory.GameStates",
                                     {{"MAIN_MENU", GameStates::MAIN_MENU},
                                      {"PLAYING", GameStates::PLAYING},
                                      {"LEVEL_COMPLETE", GameStates::LEVEL_COMPLETE},
                                      {"LEVEL_FAIL", GameStates::LEVEL_FAIL},
                                      {"FINAL_MOMENTUM", GameStates::FINAL_MOMENTUM}});
    // An asset type, so its base is ScriptableBase, while the controller below is a component and
    // builds on engine::Behaviour.
    engine::Register<GameStateDataScriptable>("GameStateDataScriptable")
        .Base<ScriptableBase>()
        .Field("PrevGameState", &GameStateDataScriptable::PrevGameState)
        .Field("CurrentGameState", &GameStateDataScriptable::CurrentGameState)
        .Field("TestGameState", &GameStateDataScriptable::TestGameState)
        .Operation("ChangeState", &GameStateDataScriptable::ChangeState)
        .Operation("TestState", &GameStateDataScriptable::TestState);
    // One general event and one for each of the five states registered above. A sixth state would
    // need a pair in the enumeration and, to have an event of its own, a field here.
    engine::Register<GameStateController>("GameStateController")
        .Base<engine::Behaviour>()
        .Field("GameStateData", &GameStateController::GameStateData)
        .Field("OnGameStateChange", &GameStateController::OnGameStateChange)
        .Field("OnGameStateChangeMainMenu", &GameStateController::OnGameStateChangeMainMenu)
        .Field("OnGameStateChangePlaying", &GameStateController::OnGameStateChangePlaying)
        .Field("OnGameStateChangeLevelComplete", &GameStateController::OnGameStateChangeLevelComplete)
        .Field("OnGameStateChangeLevelFail", &GameStateController::OnGameStateChangeLevelFail)
        .Field("OnGameStateChangeFinalMomentum", &GameStateController::OnGameStateChangeFinalMomentum)
        .Operation("InvokeOnGameStateChange", &GameStateController::InvokeOnGameStateChange);
    // Listed with its base alone, so the type is known by name but offers no fields or operations.
    engine::Register<GameStateDependecy>("GameStateDependecy").Base<engine::Behaviour>();
}

// Registers the save data components and the remote configuration asset. The four components each
// expose a Save operation, and AllGameData also has a field for each of the other three.
void RegisterSaving() {
    using namespace Assets::Game::Scripts::Managers::Saving;
    engine::Register<CurrencyData>("CurrencyData")
        .Base<engine::Behaviour>()
        .Field("MoneyAmount", &CurrencyData::MoneyAmount)
        .Field("BronzeMedalAmount", &CurrencyData::BronzeMedalAmount)
        .Field("SilverMedalAmount", &CurrencyData::SilverMedalAmount)
        .Field("GoldMedalAmount", &CurrencyData::GoldMedalAmount)
        .Operation("Save", &CurrencyData::Save);
    // Only Save is listed here and for TeamsData, so, unlike the amounts in CurrencyData, their
    // contents are not described as fields.
    engine::Register<GeneralGameData>("GeneralGameData")
        .Base<engine::Behaviour>()
        .Operation("Save", &GeneralGameData::Save);
    engine::Register<TeamsData>("TeamsData").Base<engine::Behaviour>().Operation("Save", &TeamsData::Save);
    // Two of the field names are also type names. The string names the member, and
    // &AllGameData::TeamsData points to the member, not to the class.
    engine::Register<AllGameData>("AllGameData")
        .Base<engine::Behaviour>()
        .Field("Currency", &AllGameData::Currency)
        .Field("GeneralGameData", &AllGameData::GeneralGameData)
        .Field("TeamsData", &AllGameData::TeamsData)
        .Operation("Save", &AllGameData::Save);
    // The only entry in this group that is an asset and not a component.
    engine::Register<RemoteConfigData>("RemoteConfigData").Base<ScriptableBase>();
}

// Registers small helper components, each preceded by the nested types it needs. Nested types
// carry the outer name and a dot, so that equal inner names stay distinct.
void RegisterUtilities() {
    engine::RegisterEnum<Utility::Axis>(
        "Utility.Axis", {{"X", Utility::Axis::X}, {"Y", Utility::Axis::Y}, {"Z", Utility::Axis::Z}});
    engine::RegisterEnum<TimedActivator::Action>("TimedActivator.Action",
                                                 {{"Activate", TimedActivator::Action::Activate},
                                                  {"Deactivate", TimedActivator::Action::Deactivate},
                                                  {"Destroy", TimedActivator::Action::Destroy},
                                                  {"ReloadLevel", TimedActivator::Action::ReloadLevel},
                                                  {"Call", TimedActivator::Action::Call}});
    // The activator is described from the inside out: a single entry, then the type that holds the
    // entries, then the component. Two levels use the field name entries, once in
    // TimedActivator.Entries and once in the component.
    engine::Register<TimedActivator::Entry>("TimedActivator.Entry")
        .Field("target", &TimedActivator::Entry::target)
        .Field("functionName", &TimedActivator::Entry::functionName)
        .Field("action", &TimedActivator::Entry::action)
        .Field("delay", &TimedActivator::Entry::delay);
    engine::Register<TimedActivator::Entries>("TimedActivator.Entries")
        .Field("entries", &TimedActivator::Entries::entries);
    engine::Register<TimedActivator>("TimedActivator")
        .Base<engine::Behaviour>()
        .Field("entries", &TimedActivator::entries);

    engine::RegisterEnum<ChildRename::Zeros>("ChildRename.Zeros",
                                             {{"Non_Zero", ChildRename::Zeros::Non_Zero},
                                              {"One_Zero", ChildRename::Zeros::One_Zero},
                                              {"Two_Zero", ChildRename::Zeros::Two_Zero}});
    engine::Register<ChildRename>("ChildRename")
        .Base<engine::Behaviour>()
        .Field("Name", &ChildRename::Name)
        .Field("zeros", &ChildRename::zeros)
        .Operation("RenameAll", &ChildRename::RenameAll);
    engine::Register<DestroyTimer>("DestroyTimer").Base<engine::Behaviour>();
    engine::Register<LoadScene>("LoadScene")
        .Base<engine::Behaviour>()
        .Field("sceneName", &LoadScene::sceneName)
        .Operation("LoadGivenScene", &LoadScene::LoadGivenScene);
    engine::Register<ObjectDeleter>("ObjectDeleter")
        .Base<engine::Behaviour>()
        .Operation("ObjectDeleteControl", &ObjectDeleter::ObjectDeleteControl);
    // Has the same X, Y and Z as Utility.Axis but is a different C++ type, so it needs its own
    // registration under its own prefix.
    engine::RegisterEnum<ObjectRotator::Axis>(
        "ObjectRotator.Axis",
        {{"X", ObjectRotator::Axis::X}, {"Y", ObjectRotator::Axis::Y}, {"Z", ObjectRotator::Axis::Z}});
    engine::Register<ObjectRotator>("ObjectRotator")
        .Base<engine::Behaviour>()
        .Field("_axis", &ObjectRotator::_axis)
        .Field("Speed", &ObjectRotator::Speed);
    engine::Register<PositionClamper>("PositionClamper")
        .Base<engine::Behaviour>()
        .Field("min", &PositionClamper::min)
        .Field("max", &PositionClamper::max);
}

} // namespace

// Registers everything once, in dependency order. It may be called repeatedly, since calls after
// the first return without registering again.
void RegisterGameTypes() {
    // Static, so the marker outlives the call; a plain local would be new each time and let the
    // whole list run again.
    static engine::Once once;
    if (!once.First()) {
        return;
    }
    // Comes before the game types, which build on engine classes such as engine::Behaviour.
    RegisterEngineTypesForGame();
    // Precedes the groups whose fields hold these values, such as gameState in both managers.
    RegisterEnumerations();
    RegisterEventsAndVariables();
    RegisterManagers();
    RegisterStateFramework();
    RegisterSaving();
    RegisterUtilities();
    // From here on each call enters a group declared in its own header. A new group needs a call
    // here too, since including its header registers nothing by itself.
    RegisterCameraTypes();
    RegisterLevelTypes();
    RegisterCombatTypes();
    RegisterSquadTypes();
    RegisterEconomyTypes();
    RegisterTerritoryTypes();
    RegisterCaptureTypes();
    RegisterSmallBehaviourTypes();
    RegisterCapturableTypes();
    RegisterPlayerCollisionTypes();
    RegisterTutorialTypes();
    RegisterAreaTypes();
    RegisterUpgradeAreaTypes();
    RegisterSettingsTypes();
    RegisterEnemyTypes();
}
