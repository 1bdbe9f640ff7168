/*
 * Puts a dollar sign before the rounded amount, so 12.5 reads $13.
 */
#include "Assets/Game/Scripts/FormatMoney.h"

#include "Assets/Game/Scripts/UI/FloatText.h"

std::string FormatPrice(float amount) {
    return "$" + Assets::Game::Scripts::UI::FormatNoDecimals(amount);
}
