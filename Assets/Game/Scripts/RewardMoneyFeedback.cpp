#include "Assets/Game/Scripts/RewardMoneyFeedback.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

void RewardMoneyFeedback::Awake() {
    rewardText = GetComponent<engine::Text>();
}

void RewardMoneyFeedback::Start() {
    const engine::Ref<engine::GameObject> self = gameObject();
    engine::Transform* placement = transform();
    // The target is the world height plus the rise, reached in local space: the texts spawn
    // without a parent, where both agree.
    engine::Tweens::Sequence()
        .Append(engine::Tween::LocalMoveY(placement, placement->position().y + kRise, kRiseSeconds))
        .Insert(kFadeDelay, engine::Tween::Fade(&*rewardText, 0.0f, kFadeSeconds))
        .SetTarget(gameObject())
        .OnComplete([self] {
            if (engine::GameObject* object = self.get()) {
                engine::Object::Destroy(object);
            }
        });
}
