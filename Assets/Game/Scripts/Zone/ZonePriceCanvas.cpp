/*
 * Formats a price with FormatPrice and writes it to the label's text.
 */
#include "Assets/Game/Scripts/Zone/ZonePriceCanvas.h"

#include "Assets/Game/Scripts/FormatMoney.h"

namespace Assets::Game::Scripts::Zone {

void ZonePriceCanvas::SetPriceText(float value) {
    _priceText->SetText(FormatPrice(value));
}

} // namespace Assets::Game::Scripts::Zone
