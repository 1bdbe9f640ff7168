#pragma once

#include <cstdint>

#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include "Assets/Game/Scripts/Capturable/CapturableHuman.h"
#include "Assets/Game/Scripts/Capturable/Flag.h"
#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/Capturable/StarMedalController.h"
#include "Assets/Game/Scripts/Fighting/WeaponRifle.h"
#include "Assets/Game/Scripts/HumanState.h"
#include "Assets/Game/Scripts/Humans/Enemy/EnemyColorController.h"
#include "Assets/Game/Scripts/Humans/ModelTurn.h"
#include "Assets/Game/Scripts/Humans/PlayerAnimatorController.h"
#include "Assets/Game/Scripts/Interfaces/IAIMoveableCharacter.h"
#include "Assets/Game/Scripts/Interfaces/ICompleteCollision.h"
#include "Assets/Game/Scripts/Interfaces/IDieable.h"
#include "Assets/Game/Scripts/Interfaces/IFightingTarget.h"
#include "Assets/Game/Scripts/Interfaces/IRotateableCharacter.h"
#include "Assets/Game/Scripts/MedalType.h"
#include "Assets/Game/Scripts/Zone/ZoneController.h"

namespace Assets::Game::Scripts::Humans::Enemy::BaseArea {

// A soldier at a post of an enemy base or outpost. Stands and shoots, preferring the squad's
// soldiers over its commander; a replacement walks to the post it is given, and one carrying a
// flag rebuilds a wrecked outpost for the enemy on arrival. Dead, he drops medals, his flag falls
// and his body sinks and is removed. Acts every physics step.
class EnemyBaseAreaFightingController : public engine::Behaviour,
                                        public Interfaces::IRotateableCharacter,
                                        public Interfaces::IDieable,
                                        public Interfaces::IAIMoveableCharacter,
                                        public Interfaces::IFightingTarget,
                                        public Interfaces::ICompleteCollision {
public:
    static constexpr float kArrivalDistance = 2.0f; // units from the post
    static constexpr float kSinkSeconds = 2.0f;
    static constexpr float kSameDestination = 0.5f; // units; the mesh point may sit below the post

    ::HumanState Humanstate = ::HumanState::Idle;
    ::MedalType MedalType = ::MedalType::Bronze;
    std::int32_t medalCount = 0;
    engine::Ref<Fighting::WeaponRifle> _weapon;
    engine::Ref<engine::Transform> _modelTransform;
    engine::Ref<PlayerAnimatorController> playerAnimatorController;
    engine::Ref<Capturable::Health> _target;
    engine::Ref<Capturable::Flag> Flag;
    bool _isAlive = true;
    engine::Vector3 targetDestinationPoint;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<Capturable::Health> charHealth;
    engine::Ref<Capturable::StarMedalController> _starMedalController;
    engine::Ref<engine::Rigidbody> _rb;
    engine::Ref<Capturable::CapturableHuman> _capturableHuman;
    engine::Ref<EnemyColorController> _enemyColorController;
    engine::Ref<Zone::ZoneController> _destinationBase;

    // A zero position is no post.
    void MoveWithNavmesh(engine::Vector3 targetPosition) override;
    void SetDestinationBase(Zone::ZoneController* destinationBase) override;
    // Throws engine::NotImplementedError: defenders follow no one.
    void SetFollowingBody(engine::Rigidbody* followingRb) override;
    void ToggleFlag(bool carried);
    bool CarriesFlag() const;
    void SetTarget(engine::Ref<Capturable::Health> target) override;
    engine::Ref<Capturable::Health> GetTarget() override { return _target; }
    void Fire();
    void Fired();
    void Die() override;
    void DisappearAfterDie() override;
    void GiveMedals(::MedalType medalType, std::int32_t count);
    void DieChangeColors();
    void FreezeAndUnfreezeRb() override;
    void ChangeState(::HumanState state);
    bool IsInState(::HumanState state) const { return Humanstate == state; }
    void Rotate(engine::Vector3 direction, bool isTweened) override;
    void RotateModel(engine::Vector3 rotation);
    engine::Vector3 GetTargetDirection() const;
    bool CheckTargetPointDistance() const;
    // Only a zone still wrecked is rebuilt; otherwise the flag stays carried.
    void ReconstructBaseWithFlag();
    void DieEffect();

    void Awake() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool HasPost() const { return targetDestinationPoint != engine::Vector3::zero(); }

    ModelTurn _modelTurn;
};

} // namespace Assets::Game::Scripts::Humans::Enemy::BaseArea
