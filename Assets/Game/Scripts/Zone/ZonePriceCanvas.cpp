#include "Assets/Game/Scripts/Zone/ZonePriceCanvas.h"

#include <cmath>
#include <string>

namespace Assets::Game::Scripts::Zone {

void ZonePriceCanvas::SetPriceText(float value) {
    _priceText->SetText("$" + std::to_string(std::llround(value)));
}

} // namespace Assets::Game::Scripts::Zone
