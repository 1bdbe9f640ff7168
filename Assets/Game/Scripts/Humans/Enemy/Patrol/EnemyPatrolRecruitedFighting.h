#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/Fighting/WeaponRifle.h"
#include "Assets/Game/Scripts/Humans/ModelTurn.h"
#include "Assets/Game/Scripts/Humans/PlayerAnimatorController.h"
#include "Assets/Game/Scripts/Interfaces/IDieable.h"
#include "Assets/Game/Scripts/Interfaces/IFightingTarget.h"
#include "Assets/Game/Scripts/Interfaces/IRotateableCharacter.h"

namespace Assets::Game::Scripts::Humans::Enemy::Patrol {

// The fighting half of a two-component patrol recruit: faces and shoots what it is offered. Dying
// is left to the soldier's controller; Die and DisappearAfterDie raise engine::NotImplementedError.
class EnemyPatrolRecruitedFighting : public engine::Behaviour,
                                     public Interfaces::IRotateableCharacter,
                                     public Interfaces::IFightingTarget,
                                     public Interfaces::IDieable {
public:
    engine::Ref<Fighting::WeaponRifle> _weapon;
    engine::Ref<engine::Transform> _modelTransform;
    engine::Ref<PlayerAnimatorController> playerAnimatorController;
    engine::Ref<Capturable::Health> _target;

    // Any offer sets the firing trigger; the target rule then decides whether it is taken.
    void SetTarget(engine::Ref<Capturable::Health> target) override;
    engine::Ref<Capturable::Health> GetTarget() override { return _target; }
    void Fire();
    void Fired();
    void Rotate(engine::Vector3 direction, bool isTweened) override;
    void RotateModel(engine::Vector3 rotation);
    // Throws engine::MissingReferenceError without a target.
    engine::Vector3 GetTargetDirection() const;
    void Die() override;
    void DisappearAfterDie() override;

    void FixedUpdate() override;

private:
    ModelTurn _modelTurn;
};

} // namespace Assets::Game::Scripts::Humans::Enemy::Patrol
