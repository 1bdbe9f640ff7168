/*
 * Tips a flag over and lifts it again through two stored handles, one for the turn and one for the
 * delayed removal. Falling and raising both cancel these before starting anything new, so the two
 * never compete, and OnDestroy cancels them as well.
 */
#include "Assets/Game/Scripts/Capturable/Flag.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace Assets::Game::Scripts::Capturable {

void Flag::FallTheFlag(bool destroyAfterFall) {
    engine::Transform* parent = transform()->parent();
    // Read before the detach below, after which the parent could no longer be found.
    _initialParent = parent != nullptr ? parent->gameObject() : nullptr;
    _turn.Kill();
    _turn = engine::Tween::LocalRotate(transform(), kFallenRotation, kTurnSeconds);
    transform()->SetParent(nullptr, true);
    _removal.Kill();
    engine::Ref<Flag> self = this;
    _removal = engine::Tweens::DelayedCall(
        kRemoveDelay,
        [self, destroyAfterFall] {
            if (!self) {
                return;
            }
            if (destroyAfterFall) {
                engine::Object::Destroy(self->gameObject());
            } else {
                self->gameObject()->SetActive(false);
            }
        },
        true);
}

void Flag::RaiseTheFlag() {
    _removal.Kill();
    _turn.Kill();
    if (_initialParent) {
        // Reparented before the turn starts, so zero rotation means aligned with that parent.
        transform()->SetParent(_initialParent->transform(), true);
    }
    gameObject()->SetActive(true);
    _turn = engine::Tween::LocalRotate(transform(), engine::Vector3::zero(), kTurnSeconds);
}

void Flag::OnDestroy() {
    _removal.Kill();
    _turn.Kill();
}

} // namespace Assets::Game::Scripts::Capturable
