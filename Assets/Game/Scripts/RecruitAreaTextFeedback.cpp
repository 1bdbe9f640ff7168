/*
 * Starts the rise and fade together and schedules the object's destruction separately.
 */
#include "Assets/Game/Scripts/RecruitAreaTextFeedback.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

void RecruitAreaTextFeedback::Start() {
    engine::Transform* placement = transform();
    engine::Tweens::Sequence()
        .Append(engine::Tween::Fade(&*feedbackText, 0.0f, kSeconds).SetEase(engine::Ease::Linear))
        .Join(engine::Tween::LocalMoveY(placement, placement->localPosition().y + kRise, kSeconds))
        .SetTarget(gameObject());
    // 1.6 seconds against the tween's 1.5, so the fade ends before the object goes.
    engine::Object::Destroy(gameObject(), kLifetime);
}
