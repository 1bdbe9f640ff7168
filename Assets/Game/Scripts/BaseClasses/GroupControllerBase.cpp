/*
 * Keeps the member list in joining order and a separate counter beside it. Adding appends and
 * points the member at this group's transform; deleting undoes only the list entry and the count.
 */
#include "Assets/Game/Scripts/BaseClasses/GroupControllerBase.h"

#include <algorithm>

namespace Assets::Game::Scripts::BaseClasses {

void GroupControllerBase::SpawnMember(engine::Transform* /*spawnPoint*/, bool /*callingFromStart*/) {
}

void GroupControllerBase::AddGroupMember(Humans::GroupMember* member) {
    // Null and repeated members are dropped before the counter moves, so a second add changes
    // nothing.
    if (member == nullptr || std::ranges::find(groupMembers, member) != groupMembers.end()) {
        return;
    }
    groupMembers.emplace_back(member);
    member->AttachedGroup = transform();
    ++recruitedMemberCount;
}

void GroupControllerBase::DeleteGroupMember(Humans::GroupMember* member) {
    const auto found = std::ranges::find(groupMembers, member);
    if (member == nullptr || found == groupMembers.end()) {
        return;
    }
    groupMembers.erase(found);
    --recruitedMemberCount;
}

Humans::GroupMember* GroupControllerBase::GetLastMember() const {
    return groupMembers.empty() ? nullptr : groupMembers.back().get();
}

// Leaves the list as it is, so the counter and the list size may differ afterwards.
void GroupControllerBase::ResetRecruitedMemberCount() {
    recruitedMemberCount = 0;
}

} // namespace Assets::Game::Scripts::BaseClasses
