#include "app/AutoplaySteering.h"

#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace looplegion {

namespace {
// The tags of the steered character and of the rig whose heading the stick follows.
constexpr const char* kSteeredTag = "Player";
constexpr const char* kRigTag = "CameraParent";

// The first active object with the tag, in hierarchy order, as FindWithTag finds it, but without
// walking through the inactive subtrees (the waiting levels hold most of the scene).
const engine::GameObject* FindActiveWithTag(std::string_view tag) {
    for (engine::Scene* scene : engine::SceneManager::runningScenes()) {
        std::vector<const engine::Transform*> stack;
        for (auto it = scene->rootGameObjects().rbegin(); it != scene->rootGameObjects().rend(); ++it) {
            stack.push_back((*it)->transform());
        }
        while (!stack.empty()) {
            const engine::Transform* current = stack.back();
            stack.pop_back();
            const engine::GameObject& object = *current->gameObject();
            if (!object.activeInHierarchy()) {
                continue;
            }
            if (object.CompareTag(tag)) {
                return &object;
            }
            for (int i = current->childCount() - 1; i >= 0; --i) {
                stack.push_back(current->GetChild(i));
            }
        }
    }
    return nullptr;
}
} // namespace

std::optional<engine::Vector2> SteeredPosition() {
    const engine::GameObject* body = FindActiveWithTag(kSteeredTag);
    if (body == nullptr) {
        return std::nullopt;
    }
    const engine::Vector3 at = body->transform()->position();
    return engine::Vector2(at.x, at.z);
}

std::optional<engine::Vector2> StickTowards(const engine::Vector2& groundDirection) {
    const engine::GameObject* rig = FindActiveWithTag(kRigTag);
    if (rig == nullptr || FindActiveWithTag(kSteeredTag) == nullptr) {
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
