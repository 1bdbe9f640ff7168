/*
 * Relays a commander's destination and wait time to the squad. The group's EnemyType decides which
 * recruit component is looked up on the members, so a whole squad is served as one kind; every
 * type other than Smart takes the patrol branch.
 */
#include "Assets/Game/Scripts/Humans/Enemy/GroupControllerEnemy.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Humans/Enemy/Patrol/EnemyPatrolRecruitedController.h"
#include "Assets/Game/Scripts/Humans/Enemy/Smart/EnemySmartRecruitedMovement.h"

namespace Assets::Game::Scripts::Humans::Enemy {

void GroupControllerEnemy::MoveAllRecruitedMembers(engine::Vector3 targetPoint, float waitForPatrol) {
    for (const engine::Ref<GroupMember>& member : groupMembers) {
        if (!member) {
            continue;
        }
        if (EnemyType == ::EnemyType::Smart) {
            if (auto* recruit = member->GetComponent<Smart::EnemySmartRecruitedMovement>()) {
                recruit->SetValuesFromCommander(targetPoint, waitForPatrol);
            }
        } else if (auto* recruit = member->GetComponent<Patrol::EnemyPatrolRecruitedController>()) {
            recruit->SetValuesFromCommander(targetPoint, waitForPatrol);
        }
    }
}

void GroupControllerEnemy::DeleteGroupMember(GroupMember* member) {
    const auto found = std::ranges::find(groupMembers, member);
    // A member that is not in this list returns here with its AttachedGroup untouched, since it
    // may belong to another group.
    if (member == nullptr || found == groupMembers.end()) {
        return;
    }
    groupMembers.erase(found);
    member->AttachedGroup = nullptr;
}

std::int32_t GroupControllerEnemy::GetGroupMemberCount() {
    // Counts list entries, so references that have gone empty, which the relay loop skips, are
    // included until erased.
    return static_cast<std::int32_t>(groupMembers.size());
}

void GroupControllerEnemy::CheckLastMemberDie() {
}

} // namespace Assets::Game::Scripts::Humans::Enemy
