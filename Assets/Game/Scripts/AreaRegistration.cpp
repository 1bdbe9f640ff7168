/*
 * Describes the area classes to the engine's type registry: each entry pairs a string with a C++
 * type, then lists fields and operations as string and member pointer. RegisterAreaTypes runs the
 * helpers once, engine types first, then the shared state machine and paying state, then the three
 * areas built on them. Derived entries name their parent through Base and list just what they add.
 * The compiler checks the member pointers but not the strings, so renaming a member in C++ leaves
 * its registered name as it was.
 */
#include "Assets/Game/Scripts/AreaRegistration.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Once.h"

#include "Assets/Game/Scripts/AreaPayingState.h"
#include "Assets/Game/Scripts/EngineTypes.h"
#include "Assets/Game/Scripts/StateBase.h"
#include "Assets/Game/Scripts/StateManager.h"
#include "Assets/Game/Scripts/States/ConverterArea/ConverterAreaConvertingState.h"
#include "Assets/Game/Scripts/States/ConverterArea/ConverterAreaOnHoldState.h"
#include "Assets/Game/Scripts/States/ConverterArea/ConverterAreaReferences.h"
#include "Assets/Game/Scripts/States/ConverterArea/ConvertingAreaConvertedState.h"
#include "Assets/Game/Scripts/States/RebuildArea/RebuildAreaCompleteState.h"
#include "Assets/Game/Scripts/States/RebuildArea/RebuildAreaOnHoldState.h"
#include "Assets/Game/Scripts/States/RebuildArea/RebuildAreaRebuildingState.h"
#include "Assets/Game/Scripts/States/RebuildArea/RebuildAreaReferences.h"
#include "Assets/Game/Scripts/States/RecruitArea/RecruitAreaReferences.h"
#include "Assets/Game/Scripts/States/RecruitArea/RecruitBoughtState.h"
#include "Assets/Game/Scripts/States/RecruitArea/RecruitBuyingState.h"
#include "Assets/Game/Scripts/States/RecruitArea/RecruitOnHoldState.h"
#include "Assets/Game/Scripts/TriggerAreas/ConverterAreaTrigger.h"
#include "Assets/Game/Scripts/TriggerAreas/RebuildTriggerArea.h"
#include "Assets/Game/Scripts/TriggerAreas/RecruitAreaTrigger.h"

namespace {

using namespace Assets::Game::Scripts;

// The four operations registered on StateBase also stand for the overrides: calling a virtual
// function through &StateBase::Execute runs the version of the object's own class. That is why no
// later state lists OnEnter, Execute, OnExit or CheckNextStateConditions again.
void RegisterStateMachine() {
    engine::Register<StateBase>("StateBase")
        .Base<engine::Behaviour>()
        .Field("_stateManager", &StateBase::_stateManager)
        .Field("NextStates", &StateBase::NextStates)
        .Operation("OnEnter", &StateBase::OnEnter)
        .Operation("Execute", &StateBase::Execute)
        .Operation("OnExit", &StateBase::OnExit)
        .Operation("CheckNextStateConditions", &StateBase::CheckNextStateConditions);
    // A key and value record nested in StateManager, registered without a Base and ahead of the
    // manager that owns the type.
    engine::Register<StateManager::StateStruct>("StateStruct")
        .Field("Key", &StateManager::StateStruct::Key)
        .Field("Value", &StateManager::StateStruct::Value);
    engine::Register<StateManager>("StateManager")
        .Base<engine::Behaviour>()
        .Field("MyData", &StateManager::MyData)
        .Field("MyStates", &StateManager::MyStates);
}

// The recruit and rebuild paying states name this class as their Base, so its flags, timers and
// two operations are listed once, here. The class is abstract, so the entry describes it but no
// object of exactly this class can exist. RemainingPrice, SmallestPayment, Paid and EveryFrame are
// protected, so this free function could not take their addresses.
void RegisterPayingState() {
    engine::Register<AreaPayingState>("AreaPayingState")
        .Base<StateBase>()
        .Field("GoOnHoldState", &AreaPayingState::GoOnHoldState)
        .Field("GoNextState", &AreaPayingState::GoNextState)
        .Field("_buytimer", &AreaPayingState::_buytimer)
        .Field("_buytimerBase", &AreaPayingState::_buytimerBase)
        .Field("_buytimerAccel", &AreaPayingState::_buytimerAccel)
        .Field("_feedbackTimer", &AreaPayingState::_feedbackTimer)
        .Field("_feedbackTimerBase", &AreaPayingState::_feedbackTimerBase)
        .Operation("GetMoneyFromPlayer", &AreaPayingState::GetMoneyFromPlayer)
        .Operation("GetMoney", &AreaPayingState::GetMoney);
}

// The references come first, then the waiting, paying and delivery states, then the trigger. The
// using directive stays inside the function, which keeps the state names of the three areas from
// mixing.
void RegisterRecruitArea() {
    using namespace States::RecruitArea;
    engine::Register<RecruitAreaReferences>("RecruitAreaReferences")
        .Base<engine::Behaviour>()
        .Field("StartPrice", &RecruitAreaReferences::StartPrice)
        .Field("BasePrice", &RecruitAreaReferences::BasePrice)
        .Field("CurrentPrice", &RecruitAreaReferences::CurrentPrice)
        .Field("PaidAmount", &RecruitAreaReferences::PaidAmount)
        .Field("MoneyAmountPerTimer", &RecruitAreaReferences::MoneyAmountPerTimer)
        .Field("SpawnBaseTent", &RecruitAreaReferences::SpawnBaseTent)
        .Field("SpawnPoint", &RecruitAreaReferences::SpawnPoint)
        .Field("TriggerForBuy", &RecruitAreaReferences::TriggerForBuy)
        .Field("TextPrice", &RecruitAreaReferences::TextPrice)
        .Field("MoneyIcon", &RecruitAreaReferences::MoneyIcon)
        .Field("LoadingBar", &RecruitAreaReferences::LoadingBar)
        .Operation("SetMoneyText", &RecruitAreaReferences::SetMoneyText)
        .Operation("SetFillBarValue", &RecruitAreaReferences::SetFillBarValue)
        .Operation("SetCurrentPrice", &RecruitAreaReferences::SetCurrentPrice)
        .Operation("SetCurrentPriceFromBasePrice", &RecruitAreaReferences::SetCurrentPriceFromBasePrice)
        .Operation("ResetPaidAmount", &RecruitAreaReferences::ResetPaidAmount);
    // StateBase lists no flags for leaving a state, so a state either registers its own, as here,
    // or gets them from AreaPayingState.
    engine::Register<RecruitOnHoldState>("RecruitOnHoldState")
        .Base<StateBase>()
        .Field("recruitAreaReferences", &RecruitOnHoldState::recruitAreaReferences)
        .Field("GoNextState", &RecruitOnHoldState::GoNextState)
        .Field("IsFirstOnEnter", &RecruitOnHoldState::IsFirstOnEnter);
    // One field is enough, because the flags and timers come with the AreaPayingState entry.
    engine::Register<RecruitBuyingState>("RecruitBuyingState")
        .Base<AreaPayingState>()
        .Field("recruitAreaReferences", &RecruitBuyingState::recruitAreaReferences);
    engine::Register<RecruitBoughtState>("RecruitBoughtState")
        .Base<StateBase>()
        .Field("recruitAreaReferences", &RecruitBoughtState::recruitAreaReferences)
        .Field("BoughtFeedbackTemplate", &RecruitBoughtState::BoughtFeedbackTemplate)
        .Field("BoughtFeedbackParent", &RecruitBoughtState::BoughtFeedbackParent)
        .Operation("Bought", &RecruitBoughtState::Bought);
    // The trigger is not a state: it stands beside the state machine and reaches it through links
    // to the waiting and paying states, both registered above.
    engine::Register<TriggerAreas::RecruitAreaTrigger>("RecruitAreaTrigger")
        .Base<engine::Behaviour>()
        .Field("recruitOnHoldState", &TriggerAreas::RecruitAreaTrigger::recruitOnHoldState)
        .Field("recruitBuyingState", &TriggerAreas::RecruitAreaTrigger::recruitBuyingState)
        .Field("playerLayerMask", &TriggerAreas::RecruitAreaTrigger::playerLayerMask);
}

// Laid out like the recruit area, but its converting state does not build on AreaPayingState, so a
// change to that entry does not reach this area.
void RegisterConverterArea() {
    using namespace States::ConverterArea;
    // Registered without fields, so the type is known by name while its members stay out of the
    // registry.
    engine::Register<ConverterAreaReferences>("ConverterAreaReferences").Base<engine::Behaviour>();
    engine::Register<ConverterAreaOnHoldState>("ConverterAreaOnHoldState")
        .Base<StateBase>()
        .Field("converterAreaReferences", &ConverterAreaOnHoldState::converterAreaReferences)
        .Field("GoNextState", &ConverterAreaOnHoldState::GoNextState);
    // The flags and buy timers have the same names as those of AreaPayingState but belong to this
    // class, and they are listed here because its Base is StateBase. The feedback timers have no
    // counterpart in this list.
    engine::Register<ConverterAreaConvertingState>("ConverterAreaConvertingState")
        .Base<StateBase>()
        .Field("converterAreaReferences", &ConverterAreaConvertingState::converterAreaReferences)
        .Field("GoOnHoldState", &ConverterAreaConvertingState::GoOnHoldState)
        .Field("GoNextState", &ConverterAreaConvertingState::GoNextState)
        .Field("_buytimer", &ConverterAreaConvertingState::_buytimer)
        .Field("_buytimerBase", &ConverterAreaConvertingState::_buytimerBase)
        .Field("_buytimerAccel", &ConverterAreaConvertingState::_buytimerAccel)
        .Operation("GetMoneyFromPlayer", &ConverterAreaConvertingState::GetMoneyFromPlayer)
        .Operation("GetMedal", &ConverterAreaConvertingState::GetMedal)
        .Operation("MedalConverting", &ConverterAreaConvertingState::MedalConverting)
        .Operation("SaveData", &ConverterAreaConvertingState::SaveData);
    // Has one flag for holding and one for converting again, where the other two converter states
    // use GoNextState.
    engine::Register<ConvertingAreaConvertedState>("ConvertingAreaConvertedState")
        .Base<StateBase>()
        .Field("GoOnHoldState", &ConvertingAreaConvertedState::GoOnHoldState)
        .Field("GoConvertingState", &ConvertingAreaConvertedState::GoConvertingState);
    engine::Register<TriggerAreas::ConverterAreaTrigger>("ConverterAreaTrigger")
        .Base<engine::Behaviour>()
        .Field("converterAreaOnHoldState", &TriggerAreas::ConverterAreaTrigger::converterAreaOnHoldState)
        .Field("converterAreaConvertingState",
               &TriggerAreas::ConverterAreaTrigger::converterAreaConvertingState)
        .Field("playerLayerMask", &TriggerAreas::ConverterAreaTrigger::playerLayerMask);
}

void RegisterRebuildArea() {
    using namespace States::RebuildArea;
    // The string RebuildTriggerArea names a field here and a type at the end of this function, so
    // a search for it finds both. Renaming one does not rename the other.
    engine::Register<RebuildAreaReferences>("RebuildAreaReferences")
        .Base<engine::Behaviour>()
        .Field("RebuildTriggerArea", &RebuildAreaReferences::RebuildTriggerArea)
        .Field("CanvasPrice", &RebuildAreaReferences::CanvasPrice)
        .Field("ZoneController", &RebuildAreaReferences::ZoneController)
        .Field("CapturableZone", &RebuildAreaReferences::CapturableZone)
        .Field("MoneyAmountPerTimer", &RebuildAreaReferences::MoneyAmountPerTimer)
        .Field("StartPrice", &RebuildAreaReferences::StartPrice)
        .Field("BasePrice", &RebuildAreaReferences::BasePrice)
        .Field("CurrentPrice", &RebuildAreaReferences::CurrentPrice)
        .Field("PaidAmount", &RebuildAreaReferences::PaidAmount)
        .Operation("SetStartPrice", &RebuildAreaReferences::SetStartPrice)
        .Operation("SetBasePrice", &RebuildAreaReferences::SetBasePrice)
        .Operation("SetCurrentPriceFromBasePrice", &RebuildAreaReferences::SetCurrentPriceFromBasePrice)
        .Operation("SetCurrentPrice", &RebuildAreaReferences::SetCurrentPrice);
    engine::Register<RebuildAreaOnHoldState>("RebuildAreaOnHoldState")
        .Base<StateBase>()
        .Field("_rebuildAreaReferences", &RebuildAreaOnHoldState::_rebuildAreaReferences)
        .Field("GoNextState", &RebuildAreaOnHoldState::GoNextState)
        .Field("IsFirstOnEnter", &RebuildAreaOnHoldState::IsFirstOnEnter);
    engine::Register<RebuildAreaRebuildingState>("RebuildAreaRebuildingState")
        .Base<AreaPayingState>()
        .Field("_rebuildAreaReferences", &RebuildAreaRebuildingState::_rebuildAreaReferences);
    engine::Register<RebuildAreaCompleteState>("RebuildAreaCompleteState")
        .Base<StateBase>()
        .Field("_rebuildAreaReferences", &RebuildAreaCompleteState::_rebuildAreaReferences);
    engine::Register<TriggerAreas::RebuildTriggerArea>("RebuildTriggerArea")
        .Base<engine::Behaviour>()
        .Field("rebuildAreaOnHoldState", &TriggerAreas::RebuildTriggerArea::rebuildAreaOnHoldState)
        .Field("rebuildAreaRebuildingState", &TriggerAreas::RebuildTriggerArea::rebuildAreaRebuildingState)
        .Field("playerLayerMask", &TriggerAreas::RebuildTriggerArea::playerLayerMask);
}

} // namespace

// The static lives across calls, so a later call returns before any type is registered a second
// time. A helper for a new area belongs below RegisterStateMachine and, if it has a paying state,
// below RegisterPayingState, to keep parents ahead of children.
void RegisterAreaTypes() {
    static engine::Once once;
    if (!once.First()) {
        return;
    }
    // Entries further down name engine::Behaviour as their Base, so the engine's types go first.
    RegisterEngineTypesForGame();
    RegisterStateMachine();
    RegisterPayingState();
    RegisterRecruitArea();
    RegisterConverterArea();
    RegisterRebuildArea();
}
