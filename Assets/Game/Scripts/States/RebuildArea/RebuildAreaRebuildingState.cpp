/*
 * Adds each payment to the total before the price is worked out again, since SetCurrentPrice reads
 * that total.
 */
#include "Assets/Game/Scripts/States/RebuildArea/RebuildAreaRebuildingState.h"

namespace Assets::Game::Scripts::States::RebuildArea {

void RebuildAreaRebuildingState::Paid(std::int32_t amount) {
    RebuildAreaReferences& area = *_rebuildAreaReferences;
    area.PaidAmount += amount;
    area.SetCurrentPrice();
}

} // namespace Assets::Game::Scripts::States::RebuildArea
