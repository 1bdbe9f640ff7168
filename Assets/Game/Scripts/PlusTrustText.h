#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

// A floating "+trust" text: turns like the camera, then sinks or rises to half of targetPos's
// height while fading and shrinking, and hides its object. Heights in world units.
class PlusTrustText : public engine::Behaviour {
public:
    static constexpr float kHeightFactor = 0.5f;
    static constexpr float kMoveSeconds = 2.0f;
    static constexpr float kFadeSeconds = 2.0f;
    static constexpr float kShrink = 1.25f; // the scale is divided by this
    static constexpr float kShrinkSeconds = 1.0f;

    engine::Ref<engine::Transform> cameraTransform;
    engine::Vector3 targetPos;
    engine::Ref<engine::Text> trustText;

    void Start() override;
};
