/*
 * Closes one purchase and makes the tent ready for the next: the price and bar are reset, then a
 * soldier is spawned and the tent shakes.
 */
#include "Assets/Game/Scripts/States/RecruitArea/RecruitBoughtState.h"

#include "engine/assets/Instantiate.h"
#include "engine/tween/Tween.h"

#include "Assets/Game/Scripts/Humans/Player/GroupControllerPlayer.h"

namespace Assets::Game::Scripts::States::RecruitArea {

void RecruitBoughtState::Bought() {
    RecruitAreaReferences& area = *recruitAreaReferences;
    area.CurrentPrice = area.BasePrice;
    // The bar is worked out from the paid amount, so this must come before SetFillBarValue to
    // empty it.
    area.ResetPaidAmount();
    area.SetMoneyText();
    area.SetFillBarValue(false);
    Humans::Player::GroupControllerPlayer::Instance->SpawnMember(area.SpawnPoint.get(), false);
    engine::Tween::ShakeScale(&*area.SpawnBaseTent, kShakeSeconds, kShakeStrength, kShakeVibrato,
                              kShakeRandomness, true);
    if (BoughtFeedbackTemplate && BoughtFeedbackParent) {
        engine::Instantiate(*BoughtFeedbackTemplate, &*BoughtFeedbackParent);
    }
}

} // namespace Assets::Game::Scripts::States::RecruitArea
