#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

// A floating reward text: rises kRise world units over kRiseSeconds, fading out over kFadeSeconds
// after kFadeDelay, then destroys its object. Its text is the one on its own object.
class RewardMoneyFeedback : public engine::Behaviour {
public:
    static constexpr float kRise = 2.0f;
    static constexpr float kRiseSeconds = 3.0f;
    static constexpr float kFadeDelay = 1.0f;
    static constexpr float kFadeSeconds = 2.0f;

    engine::Ref<engine::Text> rewardText;

    void Awake() override;
    void Start() override;
};
