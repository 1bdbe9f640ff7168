#pragma once

#include <vector>

#include "engine/events/Event.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/Capturable/StarMedalMoney.h"
#include "Assets/Game/Scripts/Humans/GroupMember.h"
#include "Assets/Game/Scripts/Interfaces/IFightingTarget.h"

namespace Assets::Game::Scripts::Humans::Player {

// The senses of a player character (commander, soldier, base defender): offers the first living
// enemy within _fightingDistance (units) every frame, starts a capture when its body touches a squad
// member, picks up star medals within the carry capacity and drops the target on leaving an enemy
// area. The collider pointers it returns are valid until the end of the frame.
class PlayerManCollision : public engine::Behaviour {
public:
    engine::LayerMask EnemyLayerMask;
    engine::Event<> FreezeAllEvent;
    engine::Ref<GroupMember> _groupMember;
    engine::Ref<Interfaces::IFightingTarget> _fightingTarget;
    float _fightingDistance = 0.0f;

    std::vector<engine::Collider*> GetCollidedEnemies() const;
    // Colliders without a Health are skipped.
    static std::vector<engine::Collider*>
    GetCollidedAliveEnemies(const std::vector<engine::Collider*>& colliders);
    // Offers the Health of the first collider, or none for an empty list.
    void SetTarget(const std::vector<engine::Collider*>& colliders);
    void CollisionWithManPoints(const engine::Collision& contact);
    void TriggerExitTriggerFromEnemyBase(const engine::Collider& other);

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    // Shows the outcome on the capacity label; an ignored medal shows nothing.
    static void PickUpMedal(Capturable::StarMedalMoney& medal);
};

} // namespace Assets::Game::Scripts::Humans::Player
