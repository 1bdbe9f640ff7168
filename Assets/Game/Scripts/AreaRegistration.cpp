#include "Assets/Game/Scripts/AreaRegistration.h"

#include "engine/assets/TypeBuilder.h"

#include "Assets/Game/Scripts/EngineTypes.h"
#include "Assets/Game/Scripts/StateBase.h"
#include "Assets/Game/Scripts/StateManager.h"

namespace {

void RegisterStateMachine() {
    engine::Register<StateBase>("StateBase")
        .Base<engine::Behaviour>()
        .Field("_stateManager", &StateBase::_stateManager)
        .Field("NextStates", &StateBase::NextStates)
        .Operation("OnEnter", &StateBase::OnEnter)
        .Operation("Execute", &StateBase::Execute)
        .Operation("OnExit", &StateBase::OnExit)
        .Operation("CheckNextStateConditions", &StateBase::CheckNextStateConditions);
    engine::Register<StateManager::StateStruct>("StateStruct")
        .Field("Key", &StateManager::StateStruct::Key)
        .Field("Value", &StateManager::StateStruct::Value);
    engine::Register<StateManager>("StateManager")
        .Base<engine::Behaviour>()
        .Field("MyData", &StateManager::MyData)
        .Field("MyStates", &StateManager::MyStates);
}

} // namespace

void RegisterAreaTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    RegisterEngineTypesForGame();
    RegisterStateMachine();
}
