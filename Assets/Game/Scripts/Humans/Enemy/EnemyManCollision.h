#pragma once

#include <vector>

#include "engine/events/Event.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/Humans/GroupMember.h"
#include "Assets/Game/Scripts/Interfaces/IFightingTarget.h"

namespace Assets::Game::Scripts::Humans::Enemy {

// The senses of an enemy soldier: every physics step it offers one living opponent within
// _fightingDistance (units). The first one found is taken when it is the commander; otherwise the
// second one found, so that fire goes to the squad before its leader. The fallen sense nothing.
class EnemyManCollision : public engine::Behaviour {
public:
    engine::LayerMask EnemyLayerMask;
    engine::Ref<GroupMember> _groupMember;
    bool isOnGizmosActive = false;
    engine::Ref<Interfaces::IFightingTarget> _fightingTarget;
    float _fightingDistance = 0.0f;
    engine::Event<> CollisionExitEvent;

    // Living opponents in range, each once, in the order the overlap found them.
    std::vector<engine::Collider*> GetCollidedAliveEnemies() const;
    // The commander-first / second-choice rule; none for an empty list.
    static Capturable::Health* ChooseTarget(const std::vector<engine::Collider*>& alive);

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    engine::Ref<Capturable::Health> _ownHealth;
};

} // namespace Assets::Game::Scripts::Humans::Enemy
