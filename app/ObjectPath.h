#pragma once

#include <string>

#include "engine/scene/GameObject.h"

namespace looplegion {

// "Canvas/Panel/Button": the path GameObject::Find and script taps take.
inline std::string ObjectPath(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* up = object.transform()->parent(); up != nullptr; up = up->parent()) {
        path = up->gameObject()->name() + "/" + path;
    }
    return path;
}

} // namespace looplegion
