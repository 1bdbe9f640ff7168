#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include "Assets/Game/Scripts/Humans/GroupMember.h"
#include "Assets/Game/Scripts/Managers/ObjectPooling.h"

namespace Assets::Game::Scripts::BaseClasses {

// An ordered squad: index 0 is nearest the commander, and each member appears at most once.
class GroupControllerBase : public engine::Behaviour {
public:
    engine::Ref<Managers::ObjectPooling> ObjectPooling;
    std::vector<engine::Ref<Humans::GroupMember>> groupMembers;
    std::int32_t recruitedMemberCount = 0; // bookkeeping only; nothing depends on it

    virtual void SpawnMember(engine::Transform* spawnPoint, bool callingFromStart);
    // Appends and claims the member; a member already in the list is left alone.
    virtual void AddGroupMember(Humans::GroupMember* member);
    // Later members move up one index; AttachedGroup is left as it was.
    virtual void DeleteGroupMember(Humans::GroupMember* member);
    virtual std::int32_t GetGroupMemberCount() = 0;

    // Null for an empty squad.
    Humans::GroupMember* GetLastMember() const;
    void ResetRecruitedMemberCount();
};

} // namespace Assets::Game::Scripts::BaseClasses
