#pragma once

#include <cstdint>

#include "engine/core/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include "Assets/Game/Scripts/BaseClasses/GroupControllerBase.h"

namespace Assets::Game::Scripts::Humans::Player {

// The player's squad, on the commander's object: soldiers come from the pool, are placed behind
// the most recently created one and follow the member in front of them (the first follows the
// commander's body). Rebuilt at start to the bought squad size. One per level scene.
class GroupControllerPlayer : public BaseClasses::GroupControllerBase {
public:
    static constexpr const char* kSoldierPoolKey = "RecruitPlayerSoldier";
    static constexpr float kSpawnSpacing = 3.0f; // units behind, along the parent's local z

    static inline engine::Ref<GroupControllerPlayer> Instance;

    engine::Ref<engine::Transform> mainFollowingPoints;
    engine::Vector3 _recruitedManspawnPoint;           // kept for the scene; not read
    engine::Ref<engine::Transform> _lastSpawnedMember; // alive or dead; never cleared

    std::int32_t GetGroupMemberCount() override;
    // spawnPoint is not used: every soldier joins at the tail. Nothing happens when the pool has no
    // soldier to give.
    void SpawnMember(engine::Transform* spawnPoint, bool callingFromStart) override;
    // In mainFollowingPoints' space.
    engine::Vector3 GetSpawnPosition() const;
    void SetMemberSettings(engine::GameObject* spawnedObject);
    void OnReOrganizeMembersSettings();

    void Awake() override;
    // Fails when the scene has no ObjectPooling.
    void Start() override;
    void OnDestroy() override;

private:
    // The body the member at `index` follows: the one in front of it, or the commander's.
    engine::Rigidbody* LeaderBody(std::size_t index) const;
};

} // namespace Assets::Game::Scripts::Humans::Player
