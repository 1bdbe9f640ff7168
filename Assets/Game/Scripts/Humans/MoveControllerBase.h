#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/Humans/PlayerAnimatorController.h"

namespace Assets::Game::Scripts::Humans {

// Common base of the enemy movement controllers; holds only their animator facade.
class MoveControllerBase : public engine::Behaviour {
public:
    engine::Ref<PlayerAnimatorController> playerAnimatorController;
};

} // namespace Assets::Game::Scripts::Humans
