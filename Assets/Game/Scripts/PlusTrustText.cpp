/*
 * Turns the text to the camera's rotation once, then runs a move, a fade and a shrink together.
 * cameraTransform and targetPos must be set before Start reads them.
 */
#include "Assets/Game/Scripts/PlusTrustText.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

void PlusTrustText::Start() {
    engine::Transform* placement = transform();
    placement->SetRotation(cameraTransform->rotation());
    const engine::Ref<engine::GameObject> self = gameObject();
    // With targetPos.y at 6 the move ends at y = 3; a scale of 1 shrinks to 0.8.
    engine::Tweens::Sequence()
        .Append(engine::Tween::MoveY(placement, targetPos.y * kHeightFactor, kMoveSeconds)
                    .SetEase(engine::Ease::Linear))
        .Join(engine::Tween::Fade(&*trustText, 0.0f, kFadeSeconds).SetEase(engine::Ease::InCubic))
        .Join(engine::Tween::Scale(placement, placement->localScale() / kShrink, kShrinkSeconds))
        .SetTarget(gameObject())
        .OnComplete([self] {
            if (engine::GameObject* object = self.get()) {
                object->SetActive(false);
            }
        });
}
