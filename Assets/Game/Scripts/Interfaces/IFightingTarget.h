#pragma once

#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/Capturable/Health.h"

namespace Assets::Game::Scripts::Interfaces {

// A character that shoots at the enemy its sensing component offers; null means no enemy.
class IFightingTarget {
public:
    virtual ~IFightingTarget() = default;
    virtual void SetTarget(engine::Ref<Capturable::Health> target) = 0;
    virtual engine::Ref<Capturable::Health> GetTarget() = 0;
};

} // namespace Assets::Game::Scripts::Interfaces
