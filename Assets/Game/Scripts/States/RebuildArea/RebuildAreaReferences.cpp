/*
 * Keeps the pad's price and its label in step: both setters write CurrentPrice and then show it.
 * The capturable part is looked up on the zone's object, and stays unset when no zone is assigned.
 */
#include "Assets/Game/Scripts/States/RebuildArea/RebuildAreaReferences.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace Assets::Game::Scripts::States::RebuildArea {

void RebuildAreaReferences::Awake() {
    if (ZoneController) {
        ICapturable = ZoneController->gameObject()->GetComponent<Capturable::ICapturable>();
    }
}

void RebuildAreaReferences::OnEnable() {
    engine::Tween::ShakeScale(transform(), kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness,
                              true);
}

void RebuildAreaReferences::SetCurrentPriceFromBasePrice() {
    CurrentPrice = BasePrice;
    CanvasPrice->SetPriceText(CurrentPrice);
}

void RebuildAreaReferences::SetCurrentPrice() {
    // Worked out from the base and the total paid, so 100 with 30 paid shows 70.
    CurrentPrice = BasePrice - static_cast<float>(PaidAmount);
    CanvasPrice->SetPriceText(CurrentPrice);
}

} // namespace Assets::Game::Scripts::States::RebuildArea
