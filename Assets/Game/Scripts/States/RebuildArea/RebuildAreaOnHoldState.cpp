/*
 * Shows the pad and waits for GoNextState. The start price must be set before the first entry,
 * which copies it.
 */
#include "Assets/Game/Scripts/States/RebuildArea/RebuildAreaOnHoldState.h"

#include "engine/scene/GameObject.h"

namespace Assets::Game::Scripts::States::RebuildArea {

void RebuildAreaOnHoldState::OnEnter() {
    RebuildAreaReferences& area = *_rebuildAreaReferences;
    area.CanvasPrice->gameObject()->SetActive(true);
    area.RebuildTriggerArea->gameObject()->SetActive(true);
    // False until the first entry is done. Later entries skip the reset, so a partly paid price is
    // kept.
    if (!IsFirstOnEnter) {
        area.SetBasePrice(static_cast<float>(area.GetStartPrice()));
        area.SetCurrentPriceFromBasePrice();
        IsFirstOnEnter = true;
    }
}

void RebuildAreaOnHoldState::CheckNextStateConditions() {
    if (GoNextState) {
        ChangeState(0);
    }
}

} // namespace Assets::Game::Scripts::States::RebuildArea
