#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Assets::Game::Scripts::Humans {

// Squad membership of one character: which squad controller's object it belongs to, if any.
class GroupMember : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> AttachedGroup;

    // Leaves the squad on AttachedGroup; nothing when the member belongs to none.
    void RemoveMeFromGroupController();
};

} // namespace Assets::Game::Scripts::Humans
