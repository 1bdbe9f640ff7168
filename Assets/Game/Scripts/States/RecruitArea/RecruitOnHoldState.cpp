/*
 * Waits at the tent until GoNextState is set, with the bar showing what is already paid.
 */
#include "Assets/Game/Scripts/States/RecruitArea/RecruitOnHoldState.h"

namespace Assets::Game::Scripts::States::RecruitArea {

void RecruitOnHoldState::OnEnter() {
    RecruitAreaReferences& area = *recruitAreaReferences;
    // Only the first entry sets the price, so money paid towards a soldier survives leaving and
    // coming back.
    if (!IsFirstOnEnter) {
        area.SetBasePrice(area.GetStartPrice());
        area.SetCurrentPriceFromBasePrice();
        IsFirstOnEnter = true;
    }
    area.SetFillBarValue(false);
}

void RecruitOnHoldState::CheckNextStateConditions() {
    if (GoNextState) {
        ChangeState(0);
    }
}

} // namespace Assets::Game::Scripts::States::RecruitArea
