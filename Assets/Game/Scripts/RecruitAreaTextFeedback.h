#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

// The recruit area's floating label: rises kRise canvas units while fading out over kSeconds;
// its object is destroyed kLifetime seconds after it starts.
class RecruitAreaTextFeedback : public engine::Behaviour {
public:
    static constexpr float kRise = 500.0f;
    static constexpr float kSeconds = 1.5f;
    static constexpr float kLifetime = 1.6f;

    engine::Ref<engine::Text> feedbackText;

    void Start() override;
};
