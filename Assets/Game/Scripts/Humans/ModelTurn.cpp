#include "Assets/Game/Scripts/Humans/ModelTurn.h"

#include "engine/core/Quaternion.h"
#include "engine/tween/Tween.h"

namespace Assets::Game::Scripts::Humans {

void ModelTurn::To(engine::Transform& model, engine::Vector3 eulerDegrees, float seconds) {
    if (goal_ == eulerDegrees &&
        (tween_.IsActive() ||
         engine::Quaternion::Angle(model.localRotation(), engine::Quaternion::Euler(eulerDegrees)) <=
             kReachedDegrees)) {
        return;
    }
    tween_.Kill();
    goal_ = eulerDegrees;
    tween_ = engine::Tween::LocalRotate(&model, eulerDegrees, seconds);
}

} // namespace Assets::Game::Scripts::Humans
