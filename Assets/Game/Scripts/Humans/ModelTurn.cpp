/*
 * Turns a model to a goal angle by tween and starts a new tween only when one is needed. To
 * remembers the last goal and asks Reached, which keeps its rotation and angle between calls to
 * spare repeated work.
 */
#include "Assets/Game/Scripts/Humans/ModelTurn.h"

#include "engine/core/Quaternion.h"
#include "engine/core/SameBits.h"
#include "engine/tween/Tween.h"

namespace Assets::Game::Scripts::Humans {

namespace {
// Bit for bit: a kept answer stands only for the very values it came from.
template <class T> bool Same(const std::optional<T>& kept, const T& value) {
    return kept && engine::SameBits(*kept, value);
}
} // namespace

bool ModelTurn::Reached(const engine::Transform& model, const engine::Vector3& eulerDegrees) {
    if (!Same(turnDegrees_, eulerDegrees)) {
        turnDegrees_ = eulerDegrees;
        turnRotation_ = engine::Quaternion::Euler(eulerDegrees);
        // The kept angle was measured to the previous goal, so it is stale even when the model has
        // not moved.
        angleFrom_.reset();
    }
    const engine::Quaternion local = model.localRotation();
    if (!Same(angleFrom_, local)) {
        angleFrom_ = local;
        angle_ = engine::Quaternion::Angle(local, turnRotation_);
    }
    return angle_ <= kReachedDegrees;
}

void ModelTurn::To(engine::Transform& model, engine::Vector3 eulerDegrees, float seconds) {
    // The same goal still gets a new tween if the old one has ended and the model stands off it.
    if (goal_ == eulerDegrees &&
        (tween_.IsActive() || Reached(model, eulerDegrees))) {
        return;
    }
    tween_.Kill();
    goal_ = eulerDegrees;
    tween_ = engine::Tween::LocalRotate(&model, eulerDegrees, seconds);
}

} // namespace Assets::Game::Scripts::Humans
