#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/OnScreenJoystick.h"

// The game's reading of the on-screen joystick: axes in -1 … 1, all 0 while the joystick's object
// is switched off. One per level scene.
class JoystickValues : public engine::Behaviour {
public:
    // Either axis at least this far from rest counts as steering.
    static constexpr float kMovingThreshold = 0.2f;

    static inline engine::Ref<JoystickValues> Instance;

    engine::Ref<engine::OnScreenJoystick> joystick;

    float GetHorizontal() const;
    float GetVertical() const;
    float GetMagnitude() const;
    bool IsMoving() const;
    void ToggleJoystick(bool value);

    void Awake() override;
    void OnDestroy() override;
};
