/*
 * Shows a character's combat power and health.
 */
#include "Assets/Game/Scripts/MainPlayerCanvas.h"

void MainPlayerCanvas::SetTotalCombatPowerText(const std::string& value) {
    TotalCombatPowerText->SetText(value);
}

void MainPlayerCanvas::SetHealthBarValues(float newMaxHealth, float newCurrentHealth) {
    maxHealth = newMaxHealth;
    currentHealth = newCurrentHealth;
    HealthBarBackground->SetActive(currentHealth > 0.0f);
    // The maximum is tested first so that 0 is never the divisor; 30 of 120 fills 0.25.
    HealthBarImage->SetFillAmount(maxHealth > 0.0f ? currentHealth / maxHealth : 0.0f);
}
