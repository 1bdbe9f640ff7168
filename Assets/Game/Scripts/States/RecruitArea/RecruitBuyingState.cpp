/*
 * Raises the paid total first, because SetCurrentPrice subtracts it from the base price to refresh
 * the label.
 */
#include "Assets/Game/Scripts/States/RecruitArea/RecruitBuyingState.h"

namespace Assets::Game::Scripts::States::RecruitArea {

void RecruitBuyingState::Paid(std::int32_t amount) {
    RecruitAreaReferences& area = *recruitAreaReferences;
    area.PaidAmount += amount;
    area.SetCurrentPrice();
}

} // namespace Assets::Game::Scripts::States::RecruitArea
