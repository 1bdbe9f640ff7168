#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"

// A character's health bar, usually on a world-space canvas that follows the character: the fill
// is the share of hit points left and the colour names its band. It only displays; whoever owns
// the Health decides when to call it.
class HealthCanvas : public engine::Behaviour {
public:
    static constexpr float kColorChangeSeconds = 0.1f;
    // Lower bounds of the bands, as shares of maxHealth: below kHalf is low, below kDamaged is
    // half, below kFull is damaged; at kFull and above, or below 0, the bar reads full.
    static constexpr float kHalfHealthRatio = 0.4f;
    static constexpr float kDamagedRatio = 0.7f;
    static constexpr float kFullHealthRatio = 0.9f;

    engine::Ref<engine::Image> healthBar; // filled image
    engine::Color FullHPColor = engine::Color::green();
    engine::Color DamagedColor = engine::Color::yellow();
    engine::Color HalfHealthColor = {1.0f, 0.5f, 0.0f, 1.0f};
    engine::Color LowHPColor = engine::Color::red();
    float maxHealth = 0.0f; // the last values shown
    float currentHealth = 0.0f;
    engine::TweenHandle colorChangeTween;

    // fillAmountTime: seconds for the fill to reach the new share.
    void SetHealthBarValues(float maxHealth, float currentHealth, float fillAmountTime);
    engine::Tween ChangeBarColor(engine::Color newColor);
    void ResetCanvas();

private:
    // The band's colour for a share of maxHealth.
    engine::Color ColorFor(float ratio) const;
};
