/*
 * Reads the on-screen joystick and can switch its object on or off. Awake publishes the component
 * through Instance, and OnDestroy withdraws it.
 */
#include "Assets/Game/Scripts/JoystickValues.h"

#include <cmath>

#include "engine/scene/GameObject.h"

float JoystickValues::GetHorizontal() const {
    return joystick->Horizontal();
}

float JoystickValues::GetVertical() const {
    return joystick->Vertical();
}

float JoystickValues::GetMagnitude() const {
    return joystick->Magnitude();
}

bool JoystickValues::IsMoving() const {
    // Each axis is tested alone: (0.15, 0.19) is at rest, while (0.0, -0.2) is steering.
    return std::abs(GetHorizontal()) >= kMovingThreshold || std::abs(GetVertical()) >= kMovingThreshold;
}

void JoystickValues::ToggleJoystick(bool value) {
    joystick->gameObject()->SetActive(value);
}

void JoystickValues::Awake() {
    Instance = this;
}

void JoystickValues::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}
