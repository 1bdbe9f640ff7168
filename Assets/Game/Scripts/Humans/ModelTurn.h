#pragma once

#include <optional>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenHandle.h"

namespace Assets::Game::Scripts::Humans {

// A character model's local turn tween. Characters ask for their turn every physics step; asking
// again for the goal being turned to (or already reached) keeps the running tween instead of
// stacking a new one each step.
class ModelTurn {
public:
    // Degrees of local Euler angles; the shortest arc.
    void To(engine::Transform& model, engine::Vector3 eulerDegrees, float seconds);

private:
    static constexpr float kReachedDegrees = 0.01f;

    // Whether the model's local rotation is within reach of the goal. Asked every step with the
    // same goal and, once the model stands, the same rotation: both answers are kept for the exact
    // values they were worked out from.
    bool Reached(const engine::Transform& model, const engine::Vector3& eulerDegrees);

    engine::TweenHandle tween_;
    std::optional<engine::Vector3> goal_;
    std::optional<engine::Vector3> turnDegrees_;
    engine::Quaternion turnRotation_;
    std::optional<engine::Quaternion> angleFrom_;
    float angle_ = 0.0f;
};

} // namespace Assets::Game::Scripts::Humans
