#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

// The "not enough money" pop-up: rises kRise canvas units while fading out over kSeconds, then
// destroys its object.
class NotEnoughCash : public engine::Behaviour {
public:
    static constexpr float kRise = 300.0f;
    static constexpr float kSeconds = 2.0f;

    engine::Ref<engine::Image> NotEnoughCashImage;

    void Start() override;
};
