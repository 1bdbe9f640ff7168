/*
 * Describes the upgrade classes to the engine's type registry, so that each class, the listed
 * fields and some methods can be reached by a string name. The single public entry point passes a
 * run-once guard, runs the shared engine and area registrations, and then calls three local
 * helpers: one for the manager, one for the area's references, states and trigger, and one for the
 * panel. Each helper chains calls on what Register returns, giving the base class first and then
 * pairs of name and member pointer. The only state kept here between calls is the guard.
 */
#include "Assets/Game/Scripts/UpgradeAreaRegistration.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Once.h"
#include "engine/ui/SpriteSerializer.h"

#include "Assets/Game/Scripts/AreaRegistration.h"
#include "Assets/Game/Scripts/EngineTypes.h"
#include "Assets/Game/Scripts/StateBase.h"
#include "Assets/Game/Scripts/States/UpgradeArea/UpgradeAreaOnHoldState.h"
#include "Assets/Game/Scripts/States/UpgradeArea/UpgradeAreaOpenedState.h"
#include "Assets/Game/Scripts/States/UpgradeArea/UpgradeAreaOpeningState.h"
#include "Assets/Game/Scripts/States/UpgradeArea/UpgradeAreaReferences.h"
#include "Assets/Game/Scripts/TriggerAreas/UpgradeAreaTrigger.h"
#include "Assets/Game/Scripts/UI/UpgradeAreaCanvas.h"
#include "Assets/Game/Scripts/UpgradeManager.h"

namespace {

using namespace Assets::Game::Scripts;

// ToggleUpgradeMenu is the one method exposed by name. IsUpgradeMenuOpen and
// HasEnoughMoneyForAnyUpdate are left out, so they can be called from C++ but not looked up
// through this registration.
void RegisterUpgradeManager() {
    engine::Register<UpgradeManager>("UpgradeManager")
        .Base<engine::Behaviour>()
        .Field("UpgradeMenu", &UpgradeManager::UpgradeMenu)
        .Field("IsOpen", &UpgradeManager::IsOpen)
        .Operation("ToggleUpgradeMenu", &UpgradeManager::ToggleUpgradeMenu);
}

// The using-directive stays inside the function, so the state names are visible without a prefix
// here and nowhere else in the file. The trigger lives in another namespace and therefore keeps
// its TriggerAreas prefix.
void RegisterUpgradeArea() {
    using namespace States::UpgradeArea;
    engine::Register<UpgradeAreaReferences>("UpgradeAreaReferences")
        .Base<engine::Behaviour>()
        .Field("LoadingBar", &UpgradeAreaReferences::LoadingBar)
        .Field("MaxValue", &UpgradeAreaReferences::MaxValue)
        .Field("CurrentValue", &UpgradeAreaReferences::CurrentValue);
    // The field has the same name as the class registered above. The qualified member pointer
    // picks the field, while the string is only the name it is registered under.
    engine::Register<UpgradeAreaOnHoldState>("UpgradeAreaOnHoldState")
        .Base<StateBase>()
        .Field("UpgradeAreaReferences", &UpgradeAreaOnHoldState::UpgradeAreaReferences)
        .Field("GoNextState", &UpgradeAreaOnHoldState::GoNextState);
    // This state registers two links, GoOnHoldState and GoNextState, so it can be wired both back
    // and onward.
    engine::Register<UpgradeAreaOpeningState>("UpgradeAreaOpeningState")
        .Base<StateBase>()
        .Field("UpgradeAreaReferences", &UpgradeAreaOpeningState::UpgradeAreaReferences)
        .Field("GoOnHoldState", &UpgradeAreaOpeningState::GoOnHoldState)
        .Field("GoNextState", &UpgradeAreaOpeningState::GoNextState);
    // Only the link back to the hold state is registered, with no GoNextState as in the other two
    // states.
    engine::Register<UpgradeAreaOpenedState>("UpgradeAreaOpenedState")
        .Base<StateBase>()
        .Field("UpgradeAreaReferences", &UpgradeAreaOpenedState::UpgradeAreaReferences)
        .Field("GoOnHoldState", &UpgradeAreaOpenedState::GoOnHoldState);
    // The leading underscores belong to the registered names. The compiler checks the member
    // pointers but not the strings, so renaming a member leaves its string as it was and the two
    // must be kept in step by hand.
    engine::Register<TriggerAreas::UpgradeAreaTrigger>("UpgradeAreaTrigger")
        .Base<engine::Behaviour>()
        .Field("_upgradeAreaOnHoldState", &TriggerAreas::UpgradeAreaTrigger::_upgradeAreaOnHoldState)
        .Field("_upgradeAreaOpeningState", &TriggerAreas::UpgradeAreaTrigger::_upgradeAreaOpeningState)
        .Field("StateManager", &TriggerAreas::UpgradeAreaTrigger::StateManager);
}

void RegisterUpgradePanel() {
    using UI::UpgradeAreaCanvas;
    // The carry capacity and player speed groups have the same set of fields, while the soldier
    // group has no PlusXp text. The buy, close, value-setting and feedback methods are added as
    // operations after the fields.
    engine::Register<UpgradeAreaCanvas>("UpgradeAreaCanvas")
        .Base<engine::Behaviour>()
        .Field("NotEnoughMoneyFeedback", &UpgradeAreaCanvas::NotEnoughMoneyFeedback)
        .Field("BuyBG", &UpgradeAreaCanvas::BuyBG)
        .Field("PassiveUIBG", &UpgradeAreaCanvas::PassiveUIBG)
        .Field("BuySoldierDescriptionText", &UpgradeAreaCanvas::BuySoldierDescriptionText)
        .Field("BuySoldierLevelText", &UpgradeAreaCanvas::BuySoldierLevelText)
        .Field("BuySoldierUpText", &UpgradeAreaCanvas::BuySoldierUpText)
        .Field("SoldierBuyButton", &UpgradeAreaCanvas::SoldierBuyButton)
        .Field("SoldierBuyMoneyText", &UpgradeAreaCanvas::SoldierBuyMoneyText)
        .Field("CarryCapacityDescriptionText", &UpgradeAreaCanvas::CarryCapacityDescriptionText)
        .Field("CarryCapacityLevelText", &UpgradeAreaCanvas::CarryCapacityLevelText)
        .Field("CarryCapacityUpText", &UpgradeAreaCanvas::CarryCapacityUpText)
        .Field("CarryCapacityPlusXpText", &UpgradeAreaCanvas::CarryCapacityPlusXpText)
        .Field("CarryCapacityBuyButton", &UpgradeAreaCanvas::CarryCapacityBuyButton)
        .Field("CarryCapacityBuyMoneyText", &UpgradeAreaCanvas::CarryCapacityBuyMoneyText)
        .Field("PlayerSpeedDescriptionText", &UpgradeAreaCanvas::PlayerSpeedDescriptionText)
        .Field("PlayerSpeedLevelText", &UpgradeAreaCanvas::PlayerSpeedLevelText)
        .Field("PlayerSpeedUpText", &UpgradeAreaCanvas::PlayerSpeedUpText)
        .Field("PlayerSpeedPlusXpText", &UpgradeAreaCanvas::PlayerSpeedPlusXpText)
        .Field("PlayerSpeedBuyButton", &UpgradeAreaCanvas::PlayerSpeedBuyButton)
        .Field("PlayerSpeedBuyMoneyText", &UpgradeAreaCanvas::PlayerSpeedBuyMoneyText)
        .Field("activateOpponent2", &UpgradeAreaCanvas::activateOpponent2)
        .Field("activateOpponent3", &UpgradeAreaCanvas::activateOpponent3)
        .Operation("BuySoldierButton", &UpgradeAreaCanvas::BuySoldierButton)
        .Operation("BuyCarryCapacityButton", &UpgradeAreaCanvas::BuyCarryCapacityButton)
        .Operation("BuyPlayerSpeedButton", &UpgradeAreaCanvas::BuyPlayerSpeedButton)
        .Operation("CloseButton", &UpgradeAreaCanvas::CloseButton)
        .Operation("SetSoldierBuyValues", &UpgradeAreaCanvas::SetSoldierBuyValues)
        .Operation("SetCarryCapacityValues", &UpgradeAreaCanvas::SetCarryCapacityValues)
        .Operation("SetPlayerSpeedValues", &UpgradeAreaCanvas::SetPlayerSpeedValues)
        .Operation("SpawnNotEnoughMoneyFeedback", &UpgradeAreaCanvas::SpawnNotEnoughMoneyFeedback);
}

} // namespace

void RegisterUpgradeAreaTypes() {
    // A function-local static is built on the first call and shared by all later ones, which is
    // what lets several callers invoke this function.
    static engine::Once once;
    if (!once.First()) {
        return;
    }
    // The shared registrations run ahead of the local helpers, whose classes name
    // engine::Behaviour and StateBase as their bases.
    RegisterEngineTypesForGame();
    RegisterAreaTypes();
    RegisterUpgradeManager();
    RegisterUpgradeArea();
    RegisterUpgradePanel();
}
