#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A character's health bar and combat-power label. Health in hit points.
class MainPlayerCanvas : public engine::Behaviour {
public:
    engine::Ref<engine::Text> TotalCombatPowerText;
    engine::Ref<engine::GameObject> HealthBarBackground;
    engine::Ref<engine::Image> HealthBarImage;
    float currentHealth = 0.0f;
    float maxHealth = 0.0f;

    void SetTotalCombatPowerText(const std::string& value);
    // The bar shows only while there is health left; its fill is the share left (0 without a
    // maximum).
    void SetHealthBarValues(float newMaxHealth, float newCurrentHealth);
};
