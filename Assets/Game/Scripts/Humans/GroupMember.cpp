/*
 * Takes a character out of its squad through the group controller found on the AttachedGroup
 * object.
 */
#include "Assets/Game/Scripts/Humans/GroupMember.h"

#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/BaseClasses/GroupControllerBase.h"

namespace Assets::Game::Scripts::Humans {

void GroupMember::RemoveMeFromGroupController() {
    if (!AttachedGroup) {
        return;
    }
    // An object without a controller is passed over; AttachedGroup itself stays set here.
    if (auto* group = AttachedGroup->GetComponent<BaseClasses::GroupControllerBase>()) {
        group->DeleteGroupMember(this);
    }
}

} // namespace Assets::Game::Scripts::Humans
