#pragma once

#include <cstdint>

#include "engine/core/Vector3.h"
#include "engine/events/Event.h"

#include "Assets/Game/Scripts/BaseClasses/GroupControllerBase.h"
#include "Assets/Game/Scripts/EnemyType.h"

namespace Assets::Game::Scripts::Humans::Enemy {

// An enemy squad as laid out in the level: passes its commander's destinations on to its members,
// each of which picks a spot of its own around them. Members are never added at run time.
class GroupControllerEnemy : public BaseClasses::GroupControllerBase {
public:
    ::EnemyType EnemyType = ::EnemyType::Patrol;
    engine::Event<> AllSquadDeadEvent; // kept for the scene; never raised

    // Wired to the commander's moving event; members without the group's recruit component are
    // passed over.
    void MoveAllRecruitedMembers(engine::Vector3 targetPoint, float waitForPatrol);
    // The member forgets the group; recruitedMemberCount is left as it was.
    void DeleteGroupMember(GroupMember* member) override;
    std::int32_t GetGroupMemberCount() override;
    void CheckLastMemberDie();
};

} // namespace Assets::Game::Scripts::Humans::Enemy
