#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/events/Action.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/BaseClasses/GroupControllerBase.h"
#include "Assets/Game/Scripts/Capturable/ICapturable.h"
#include "Assets/Game/Scripts/Capturable/ICapturableZone.h"
#include "Assets/Game/Scripts/Humans/GroupMember.h"
#include "Assets/Game/Scripts/Humans/TeamCommander.h"
#include "Assets/Game/Scripts/Zone/ZoneController.h"

namespace Assets::Game::Scripts::Humans {

// Captures whatever the squad's chain encloses when two of its members touch. Holds no state
// between touches; runs inside the contact callback. The level needs an ICaptureTerritory.
class CaptureController : public engine::Behaviour {
public:
    static constexpr int kMaxMemberIndex = 999;
    // A touch closed a ring of three corners or more (their positions, in order): for feedback.
    static inline engine::Action<const std::vector<engine::Vector3>&> RingClosed;

    engine::Ref<TeamCommander> teamCommander;
    engine::Ref<BaseClasses::GroupControllerBase> groupControllerBase;
    engine::LayerMask capturableItemLayerMask;
    float radius = 0.0f;          // units, around the ring's centre
    bool _isGizmosActive = false; // editor view only

    void CaptureControl(GroupMember* member1, GroupMember* member2);
    // The squad members from the lower index up to, not including, the higher one; a member not in
    // the squad (the commander) counts as index 0. Empty for neighbours.
    std::vector<GroupMember*> GetNodePointsBetweenCollidedMembers(GroupMember* member1, GroupMember* member2);
    // Colliders on capturableItemLayerMask within radius of the corners' mean; none without corners.
    // Valid until the end of the frame.
    std::vector<engine::Collider*> GetSurroundedItems(const std::vector<GroupMember*>& corners);
    std::vector<engine::Vector2> GetVector2Positions(const std::vector<GroupMember*>& corners);
    static engine::Vector2 GetVector2Position(engine::Vector3 position) { return {position.x, position.z}; }
    engine::Vector3 GetMiddlePointOfCircle(const std::vector<GroupMember*>& corners);
    // Skips items that cannot be captured or already belong to the capturing team.
    void CapturedItem(Capturable::ICapturable& item);
    void DestroyingBase(Capturable::ICapturable& item, Zone::ZoneController* zoneController);
    void HumanCapturing(Capturable::ICapturable& item);
    // Only a main base hands its team's starting tiles to the player.
    void CapturingBase(Capturable::ICapturableZone& zone);

private:
    int IndexInSquad(const GroupMember* member) const;
};

} // namespace Assets::Game::Scripts::Humans
