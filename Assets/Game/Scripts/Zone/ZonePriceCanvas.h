#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Assets::Game::Scripts::Zone {

// The rebuild price label over a destroyed zone.
class ZonePriceCanvas : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _priceText;

    // "$" and the value rounded to a whole number (halves away from zero).
    void SetPriceText(float value);
};

} // namespace Assets::Game::Scripts::Zone
