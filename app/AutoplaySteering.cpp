#include "app/AutoplaySteering.h"

#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"

namespace looplegion {

namespace {
// The tags of the steered character and of the rig whose heading the stick follows.
constexpr const char* kSteeredTag = "Player";
constexpr const char* kRigTag = "CameraParent";
} // namespace

std::optional<engine::Vector2> SteeredPosition() {
    const engine::GameObject* body = engine::GameObject::FindWithTag(kSteeredTag);
    if (body == nullptr) {
        return std::nullopt;
    }
    const engine::Vector3 at = body->transform()->position();
    return engine::Vector2(at.x, at.z);
}

std::optional<engine::Vector2> StickTowards(const engine::Vector2& groundDirection) {
    const engine::GameObject* rig = engine::GameObject::FindWithTag(kRigTag);
    if (rig == nullptr || engine::GameObject::FindWithTag(kSteeredTag) == nullptr) {
        return std::nullopt;
    }
    engine::Vector3 forward = rig->transform()->forward();
    forward.y = 0.0f;
    forward = forward.normalized();
    const engine::Vector2 heading = groundDirection.normalized();
    // Right of forward in a left-handed, y-up world.
    const float right = heading.x * forward.z - heading.y * forward.x;
    const float ahead = heading.x * forward.x + heading.y * forward.z;
    return engine::Vector2(right, ahead);
}

} // namespace looplegion
