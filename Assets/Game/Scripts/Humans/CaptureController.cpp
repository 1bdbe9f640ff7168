/*
 * Turns a touch between two squad members into captures. CaptureControl takes the members between
 * the two as corners, gathers nearby colliders with a sphere query, and keeps those inside the
 * corners' polygon on the ground plane (x and z). CapturedItem then sorts each hit: a zone with a
 * map tile is captured for the commander's team, anything else takes the plain capture. Both paths
 * first pass through DestroyingBase, which acts only on objects that have a ZoneController.
 */
#include "Assets/Game/Scripts/Humans/CaptureController.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/physics/Physics.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/CircleInsideDetection.h"
#include "Assets/Game/Scripts/Humans/ICaptureTerritory.h"

namespace Assets::Game::Scripts::Humans {

namespace {

// Searched for on each call rather than cached, so no reference outlives a scene; a level without
// one fails the capture with an exception.
ICaptureTerritory& Territory() {
    ICaptureTerritory* territory = engine::FindObjectOfType<ICaptureTerritory>();
    if (territory == nullptr) {
        throw engine::MissingReferenceError("the level has no teams manager to take the capture");
    }
    return *territory;
}

} // namespace

void CaptureController::CaptureControl(GroupMember* member1, GroupMember* member2) {
    const std::vector<GroupMember*> corners = GetNodePointsBetweenCollidedMembers(member1, member2);
    const std::vector<engine::Collider*> candidates = GetSurroundedItems(corners);
    const std::vector<engine::Vector2> polygon = GetVector2Positions(corners);
    // Fewer than three corners enclose no area, so no ring is announced. Members 2 and 6 give
    // corners 2, 3, 4 and 5 and raise the event; members 2 and 4 give only two corners and do not.
    if (corners.size() >= 3) {
        std::vector<engine::Vector3> ring;
        ring.reserve(corners.size());
        for (const GroupMember* corner : corners) {
            ring.push_back(corner->transform()->position());
        }
        RingClosed.Invoke(ring);
    }
    // The sphere is only a coarse filter: it can reach past the ring, so each candidate's own
    // position is tested against the polygon before anything is captured.
    for (engine::Collider* candidate : candidates) {
        engine::GameObject* object = candidate->gameObject();
        if (!CircleInsideDetection::IsPointInPolygon(GetVector2Position(object->transform()->position()),
                                                     polygon)) {
            continue;
        }
        if (auto* item = object->GetComponent<Capturable::ICapturable>()) {
            CapturedItem(*item);
        }
    }
}

int CaptureController::IndexInSquad(const GroupMember* member) const {
    const auto& members = groupControllerBase->groupMembers;
    const auto found =
        std::find_if(members.begin(), members.end(),
                     [member](const engine::Ref<GroupMember>& m) { return m.get() == member; });
    return found == members.end() ? -1 : static_cast<int>(found - members.begin());
}

std::vector<GroupMember*> CaptureController::GetNodePointsBetweenCollidedMembers(GroupMember* member1,
                                                                                 GroupMember* member2) {
    // IndexInSquad returns -1 for a member not in the list, and the clamp turns that into 0: the
    // commander touching member 3 gives corners 0, 1 and 2. With two unlisted members both indices
    // are 0, so the loop does not run and an empty list is never indexed.
    const int i1 = std::clamp(IndexInSquad(member1), 0, kMaxMemberIndex);
    const int i2 = std::clamp(IndexInSquad(member2), 0, kMaxMemberIndex);
    const auto& members = groupControllerBase->groupMembers;
    std::vector<GroupMember*> corners;
    for (int i = std::min(i1, i2); i < std::max(i1, i2); ++i) {
        // A soldier destroyed while still listed is no corner.
        if (GroupMember* member = members[static_cast<std::size_t>(i)].get()) {
            corners.push_back(member);
        }
    }
    return corners;
}

std::vector<engine::Collider*>
CaptureController::GetSurroundedItems(const std::vector<GroupMember*>& corners) {
    if (corners.empty()) {
        return {};
    }
    return engine::Physics::OverlapSphere(GetMiddlePointOfCircle(corners), radius, capturableItemLayerMask);
}

std::vector<engine::Vector2>
CaptureController::GetVector2Positions(const std::vector<GroupMember*>& corners) {
    std::vector<engine::Vector2> points;
    points.reserve(corners.size());
    for (const GroupMember* corner : corners) {
        points.push_back(GetVector2Position(corner->transform()->position()));
    }
    return points;
}

// Plain average of the positions. No corners would mean dividing by zero, so the untouched sum is
// returned instead.
engine::Vector3 CaptureController::GetMiddlePointOfCircle(const std::vector<GroupMember*>& corners) {
    engine::Vector3 sum;
    for (const GroupMember* corner : corners) {
        sum = sum + corner->transform()->position();
    }
    return corners.empty() ? sum : sum / static_cast<float>(corners.size());
}

// DestroyingBase runs before the choice of path, so an object with a ZoneController but no map
// tile is still turned into a destroyed zone before it takes the plain capture.
void CaptureController::CapturedItem(Capturable::ICapturable& item) {
    if (!item.GetCanCapturable()) {
        return;
    }
    const TeamType team = teamCommander->_team;
    if (item.GetOwner() == team) {
        return;
    }
    engine::GameObject* object = item.GetSceneObject();
    DestroyingBase(item, object->GetComponent<Zone::ZoneController>());
    auto* zone = object->GetComponent<Capturable::ICapturableZone>();
    if (zone == nullptr || !zone->HasMapTile()) {
        HumanCapturing(item);
        return;
    }
    zone->DecraseActiveSoldiersHealth();
    // Comes before Captured(team) because CapturingBase reads zone.GetOwner() to decide whose
    // starting tiles change hands, and that must be read before the capture is applied.
    CapturingBase(*zone);
    item.Captured(team);
}

void CaptureController::DestroyingBase(Capturable::ICapturable& item, Zone::ZoneController* zoneController) {
    if (zoneController == nullptr) {
        return;
    }
    zoneController->ZoneEngagementItemsController->LeaveFromTheBase();
    zoneController->ChangeZone(ZoneType::Destroyed);
    ICaptureTerritory& territory = Territory();
    zoneController->SetDottedLineMaterial(territory.GetNeutralDottedFloorColorMaterial());
    zoneController->SetInsideMaterial(territory.GetNeutralInsideFloorColorMaterial());
    // Keeps the ruined base from being captured again: CapturedItem returns early until a defender
    // carrying a flag rebuilds the zone and sets this back to true.
    item.SetCanCapturable(false);
}

void CaptureController::HumanCapturing(Capturable::ICapturable& item) {
    item.Captured();
}

void CaptureController::CapturingBase(Capturable::ICapturableZone& zone) {
    if (zone.GetBasetype() != CapturableItemType::Main) {
        return;
    }
    zone.SetMapTileColorMaterial(teamCommander->_team);
    Territory().HandOverStartingTilesToPlayer(zone.GetOwner());
}

} // namespace Assets::Game::Scripts::Humans
