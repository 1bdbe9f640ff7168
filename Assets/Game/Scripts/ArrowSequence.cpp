/*
 * Starts an endless two-step move when the arrow is shown and undoes it when hidden.
 */
#include "Assets/Game/Scripts/ArrowSequence.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

void ArrowSequence::OnEnable() {
    engine::Transform* placement = transform();
    // Taken before the tween starts, since OnDisable restores this position.
    initialLocalPosition = placement->localPosition();
    _bob = engine::Tweens::Sequence()
               .Append(engine::Tween::LocalMove(placement, targetLocalPosition, kStepSeconds))
               .Append(engine::Tween::LocalMove(placement, initialLocalPosition, kStepSeconds))
               .SetLoops(-1)
               .SetTarget(placement);
}

void ArrowSequence::OnDisable() {
    // Killed before the reset, so the tween cannot move the arrow off its start again.
    _bob.Kill();
    transform()->SetLocalPosition(initialLocalPosition);
}
