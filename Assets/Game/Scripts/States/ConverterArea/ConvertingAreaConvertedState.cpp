/*
 * Decides where the area goes after a medal: NextStates[1] while the pack still holds one,
 * otherwise NextStates[0]. Execute sets one flag and acts on it in the same call, so the state
 * lasts a single Execute.
 */
#include "Assets/Game/Scripts/States/ConverterArea/ConvertingAreaConvertedState.h"

#include "Assets/Game/Scripts/Managers/MoneyManager.h"
#include "Assets/Game/Scripts/Managers/TutorialManager.h"

namespace Assets::Game::Scripts::States::ConverterArea {

void ConvertingAreaConvertedState::Execute() {
    if (Managers::MoneyManager::Instance->HasPlayerHaveMedal()) {
        GoConvertingState = true;
    } else {
        GoOnHoldState = true;
    }
    CheckNextStateConditions();
}

void ConvertingAreaConvertedState::CheckNextStateConditions() {
    using Managers::TutorialManager;
    if (GoConvertingState) {
        GoConvertingState = false;
        ChangeState(1);
    } else if (GoOnHoldState) {
        // Applies only between the first and second tutorial steps; outside that span the area
        // just returns to waiting.
        if (TutorialManager::HasTutorialFirstStepCompleted() &&
            !TutorialManager::HasTutorialSecondStepCompleted()) {
            TutorialManager::Instance->StartTutorialThirdPart();
        }
        GoOnHoldState = false;
        ChangeState(0);
    }
}

} // namespace Assets::Game::Scripts::States::ConverterArea
