/*
 * Leaves for NextStates[0] only when GoNextState is set and the pack holds a medal; until both
 * hold, the flag stays set.
 */
#include "Assets/Game/Scripts/States/ConverterArea/ConverterAreaOnHoldState.h"

#include "Assets/Game/Scripts/Managers/MoneyManager.h"

namespace Assets::Game::Scripts::States::ConverterArea {

void ConverterAreaOnHoldState::CheckNextStateConditions() {
    if (GoNextState && Managers::MoneyManager::Instance->HasPlayerHaveMedal()) {
        ChangeState(0);
    }
}

} // namespace Assets::Game::Scripts::States::ConverterArea
