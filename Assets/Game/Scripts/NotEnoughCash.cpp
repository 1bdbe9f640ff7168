/*
 * Builds one tween sequence at start and leaves it to run; the completion callback removes the
 * object.
 */
#include "Assets/Game/Scripts/NotEnoughCash.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

void NotEnoughCash::Start() {
    // Captured as a Ref rather than a raw pointer, so the callback gets null if the object went
    // before the tween ended.
    const engine::Ref<engine::GameObject> self = gameObject();
    engine::Transform* rect = transform();
    engine::Tweens::Sequence()
        .Append(engine::Tween::LocalMoveY(rect, rect->localPosition().y + kRise, kSeconds))
        .Join(engine::Tween::Fade(&*NotEnoughCashImage, 0.0f, kSeconds))
        .SetTarget(gameObject())
        .OnComplete([self] {
            if (engine::GameObject* object = self.get()) {
                engine::Object::Destroy(object);
            }
        });
}
