/*
 * Works out the tent's remaining price and fill from BasePrice and PaidAmount, and refreshes the
 * label whenever the price changes.
 */
#include "Assets/Game/Scripts/States/RecruitArea/RecruitAreaReferences.h"

#include "Assets/Game/Scripts/AreaFill.h"
#include "Assets/Game/Scripts/FormatMoney.h"

namespace Assets::Game::Scripts::States::RecruitArea {

void RecruitAreaReferences::SetMoneyText() {
    TextPrice->SetText(FormatPrice(CurrentPrice));
}

void RecruitAreaReferences::SetFillBarValue(bool withLerp) {
    // With 25 paid of 100 the bar's target is 0.25; a price of zero gives an empty bar instead of
    // a division by zero.
    const float target = BasePrice > 0.0f ? static_cast<float>(PaidAmount) / BasePrice : 0.0f;
    SetAreaFill(*LoadingBar, target, withLerp);
}

void RecruitAreaReferences::SetCurrentPrice() {
    CurrentPrice = BasePrice - static_cast<float>(PaidAmount);
    SetMoneyText();
}

void RecruitAreaReferences::SetCurrentPriceFromBasePrice() {
    CurrentPrice = BasePrice;
    SetMoneyText();
}

} // namespace Assets::Game::Scripts::States::RecruitArea
