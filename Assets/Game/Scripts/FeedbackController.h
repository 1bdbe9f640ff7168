#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

// Spawns the "not enough money" pop-up on the display canvas; the pop-up removes itself. One per
// level scene.
class FeedbackController : public engine::Behaviour {
public:
    static inline engine::Ref<FeedbackController> Instance;

    engine::Ref<engine::Transform> CanvasTransform;
    engine::Ref<engine::GameObject> NotEnoughMoneyFeedbackTemplate;

    // Fails without a template or a canvas.
    void NotEnoughMoneyFeedback();

    void Awake() override;
    void OnDestroy() override;
};
