#include "Assets/Game/Scripts/RecruitSoldiersIndicator.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

void RecruitSoldiersIndicator::Start() {
    engine::Transform* placement = transform();
    initialLocalPosition = placement->localPosition();
    myTween = engine::Tweens::Sequence()
                  .Append(engine::Tween::LocalMoveY(placement, kTopHeight, kStepSeconds))
                  .Append(engine::Tween::LocalMoveY(placement, initialLocalPosition.y, kStepSeconds))
                  .SetDelay(kStartDelay)
                  .SetLoops(-1)
                  .SetTarget(placement);
}

void RecruitSoldiersIndicator::OnDisable() {
    // Completing an endless loop does nothing: the bob carries on, as the scenes rely on.
    myTween.Complete();
}
