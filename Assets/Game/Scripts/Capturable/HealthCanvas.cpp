#include "Assets/Game/Scripts/Capturable/HealthCanvas.h"

void HealthCanvas::SetHealthBarValues(float maxHealthValue, float currentHealthValue, float fillAmountTime) {
    maxHealth = maxHealthValue;
    currentHealth = currentHealthValue;
    // The bar must not finish an older colour after this one.
    colorChangeTween.Complete();
    // A character without hit points shows an empty bar rather than a NaN one.
    const float ratio = maxHealth > 0.0f ? currentHealth / maxHealth : 0.0f;
    colorChangeTween = ChangeBarColor(ColorFor(ratio));
    engine::Tween::Fill(healthBar.get(), ratio, fillAmountTime);
}

engine::Tween HealthCanvas::ChangeBarColor(engine::Color newColor) {
    return engine::Tween::Tint(healthBar.get(), newColor, kColorChangeSeconds);
}

void HealthCanvas::ResetCanvas() {
    colorChangeTween.Kill();
}

engine::Color HealthCanvas::ColorFor(float ratio) const {
    if (ratio >= 0.0f && ratio < kHalfHealthRatio) {
        return LowHPColor;
    }
    if (ratio >= kHalfHealthRatio && ratio < kDamagedRatio) {
        return HalfHealthColor;
    }
    if (ratio >= kDamagedRatio && ratio < kFullHealthRatio) {
        return DamagedColor;
    }
    return FullHPColor;
}
