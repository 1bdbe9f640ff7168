/*
 * Exercises ring captures: two squad members touch, the members between them in chain order become
 * corners of a polygon, and what lies inside that polygon is taken. The fixture puts the squad
 * list, the commander's own member and the CaptureController on one object, and the tests call
 * CaptureControl directly instead of waiting for a collision. Fake zones and a fake territory
 * record the calls they receive, so a test reads its outcome from those records and from the zone
 * controller's type and materials. MakeSquad or MakeSquare has to run before Member is used.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/Layers.h"

#include "Assets/Game/Scripts/BaseClasses/GroupControllerBase.h"
#include "Assets/Game/Scripts/CircleInsideDetection.h"
#include "Assets/Game/Scripts/Humans/CaptureController.h"
#include "Assets/Game/Scripts/Humans/GroupMember.h"
#include "Assets/Game/Scripts/Humans/ICaptureTerritory.h"
#include "Assets/Game/Scripts/Humans/TeamCommander.h"

#include "tests/game/ZoneFixture.h"

namespace game_tests {
namespace {

using Assets::Game::Scripts::BaseClasses::GroupControllerBase;
using Assets::Game::Scripts::Humans::CaptureController;
using Assets::Game::Scripts::Humans::GroupMember;
using Assets::Game::Scripts::Humans::ICaptureTerritory;
using Assets::Game::Scripts::Humans::TeamCommander;

// Used both for the mask in SetUp and for the objects from MakeCapturable; if the two differed,
// the controller's layer mask would pass over the zones.
constexpr int kCapturableLayer = 20;

class ListSquad : public GroupControllerBase {
public:
    std::int32_t GetGroupMemberCount() override { return static_cast<std::int32_t>(groupMembers.size()); }
};

// Stands in for the map's territory: it supplies the two neutral materials and logs each hand-over
// in call order, so a test can check both the team and the number of calls.
class FakeTerritory : public engine::Behaviour, public ICaptureTerritory {
public:
    engine::Material* dotted = nullptr;
    engine::Material* inside = nullptr;
    std::vector<TeamType> handedOver;

    engine::Material* GetNeutralDottedFloorColorMaterial() override { return dotted; }
    engine::Material* GetNeutralInsideFloorColorMaterial() override { return inside; }
    void HandOverStartingTilesToPlayer(TeamType startingOwner) override {
        handedOver.push_back(startingOwner);
    }
};

// A commander whose body is not in his own squad list, and a squad at the given ground points.
class CaptureTest : public ZoneFixture {
protected:
    void SetUp() override {
        ZoneFixture::SetUp();
        territory = engine::GameObject::Create("Teams")->AddComponent<FakeTerritory>();
        territory->dotted = grey.get();
        territory->inside = blue.get();
        engine::GameObject* body = engine::GameObject::Create("Commander");
        squad = body->AddComponent<ListSquad>();
        commanderMember = body->AddComponent<GroupMember>();
        // The commander's member points at the squad's transform but is never passed to
        // AddGroupMember, so it has no index in the chain.
        commanderMember->AttachedGroup = body->transform();
        auto* team = body->AddComponent<TeamCommander>();
        team->_team = TeamType::Player;
        capture = body->AddComponent<CaptureController>();
        capture->teamCommander = team;
        capture->groupControllerBase = squad;
        capture->capturableItemLayerMask = engine::LayerMask::Of(kCapturableLayer);
        // The square's middle is (5, 0, 5), so a radius of 12 reaches well past its corners, which
        // lie about 7.1 away. That leaves room for items inside the sphere but outside the ring.
        capture->radius = 12.0f;
    }

    // The order of the points becomes the chain order, and the tests address soldiers by that
    // index, so reordering a list changes which corners a touch yields.
    void MakeSquad(const std::vector<engine::Vector3>& points) {
        for (const engine::Vector3& point : points) {
            engine::GameObject* soldier = engine::GameObject::Create("Soldier");
            soldier->transform()->SetPosition(point);
            auto* member = soldier->AddComponent<GroupMember>();
            squad->AddGroupMember(member);
        }
    }

    // The square (0,0)–(10,10) as soldiers 0 … 3, with a fifth soldier beyond it.
    void MakeSquare() { MakeSquad({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {-5, 0, 0}}); }

    GroupMember* Member(std::size_t index) const { return squad->groupMembers[index].get(); }

    // A capturable zone on the capturable layer; with a zone controller when `full`.
    FakeZone* MakeCapturable(engine::Vector3 position, bool full = false) {
        FakeZone* zone = nullptr;
        if (full) {
            zone = MakeZone(position).zone;
        } else {
            zone = engine::GameObject::Create("Capturable")->AddComponent<FakeZone>();
            zone->transform()->SetPosition(position);
        }
        // The zone needs the layer that the controller's mask selects and a collider that a
        // physics query can find. The collider is a trigger, so it blocks nothing.
        zone->gameObject()->SetLayer(kCapturableLayer);
        zone->gameObject()->AddComponent<engine::SphereCollider>()->isTrigger = true;
        return zone;
    }

    ListSquad* squad = nullptr;
    GroupMember* commanderMember = nullptr;
    CaptureController* capture = nullptr;
    FakeTerritory* territory = nullptr;
};

// Pins the edge rule as well as the interior: points on the left and lower edges count as inside,
// points on the right and upper edges as outside. So (0, 5) is in while (10, 5) is out.
TEST(CircleInsideDetectionTest, EvenOddRuleOnTheSquare) {
    const std::vector<engine::Vector2> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::pair<engine::Vector2, bool> cases[] = {
        {{5, 5}, true},   {{0, 5}, true},   {{5, 0}, true},      {{10, 5}, false},
        {{5, 10}, false}, {{15, 5}, false}, {{-0.1f, 5}, false},
    };
    for (const auto& [point, inside] : cases) {
        EXPECT_EQ(CircleInsideDetection::IsPointInPolygon(point, square), inside)
            << point.x << ", " << point.y;
    }
    // Fewer than three corners enclose nothing, even when the point lies on the segment, as (5, 5)
    // does here, or equals the only corner.
    const std::vector<engine::Vector2> line = {{0, 0}, {10, 10}};
    EXPECT_FALSE(CircleInsideDetection::IsPointInPolygon({5, 5}, line));
    EXPECT_FALSE(CircleInsideDetection::IsPointInPolygon({0, 0}, std::vector<engine::Vector2>{{0, 0}}));
    EXPECT_FALSE(CircleInsideDetection::IsPointInPolygon({0, 0}, {}));
}

TEST_F(CaptureTest, CornersLieBetweenTheTouchingMembers) {
    MakeSquad({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}});
    struct Case {
        GroupMember* first;
        GroupMember* second;
        std::vector<GroupMember*> corners;
    };
    // The corners run from the lower index up to, but not including, the higher one, whichever
    // member comes first. Members 1 and 4 give 1, 2, 3. The commander counts as standing before
    // index 0, so with member 4 he gives 0 to 3, and with member 0 nothing.
    const Case cases[] = {
        {commanderMember, Member(4), {Member(0), Member(1), Member(2), Member(3)}},
        {Member(4), commanderMember, {Member(0), Member(1), Member(2), Member(3)}},
        {Member(1), Member(4), {Member(1), Member(2), Member(3)}},
        {Member(4), Member(1), {Member(1), Member(2), Member(3)}},
        {Member(3), Member(4), {Member(3)}},
        {commanderMember, Member(0), {}},
        {Member(2), Member(2), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(capture->GetNodePointsBetweenCollidedMembers(c.first, c.second), c.corners);
    }
}

TEST_F(CaptureTest, SquareRingCapturesOnlyWhatIsInsideBothRingAndSphere) {
    MakeSquare();
    FakeZone* inside = MakeCapturable({5, 0, 5});
    FakeZone* outsideRing = MakeCapturable({15, 0, 5});   // within the sphere
    FakeZone* outsideSphere = MakeCapturable({5, 20, 5}); // ground point inside the ring
    // The fifth soldier closes the ring but is no corner: the mean of the four corners is (5, 0,
    // 5), while counting him would pull it to (3, 0, 4).
    EXPECT_EQ(capture->GetMiddlePointOfCircle(
                  capture->GetNodePointsBetweenCollidedMembers(commanderMember, Member(4))),
              engine::Vector3(5, 0, 5));
    // This step goes by distance only. The item at x = 15 is 10 from the middle and stays in, the
    // one at height 20 is 20 away and drops out, which leaves two. The polygon then rejects the
    // first of these during the capture.
    EXPECT_EQ(
        capture->GetSurroundedItems(capture->GetNodePointsBetweenCollidedMembers(commanderMember, Member(4)))
            .size(),
        2u);

    capture->CaptureControl(commanderMember, Member(4));

    EXPECT_EQ(inside->capturedWith, std::vector<TeamType>{TeamType::Player});
    EXPECT_EQ(inside->soldiersKilled, 1);
    EXPECT_TRUE(outsideRing->Untouched());
    EXPECT_TRUE(outsideSphere->Untouched());
}

// Members 3 and 4 are adjacent, so the only corner is member 3, and a single point cannot enclose
// the zone.
TEST_F(CaptureTest, NeighboursTouchingCaptureNothing) {
    MakeSquare();
    FakeZone* zone = MakeCapturable({5, 0, 5});
    capture->CaptureControl(Member(3), Member(4));
    EXPECT_TRUE(zone->Untouched());
}

TEST_F(CaptureTest, OwnedOrUncapturableZoneIsLeftUntouched) {
    MakeSquare();
    FakeZone* owned = MakeCapturable({4, 0, 5}, true);
    owned->Owner = TeamType::Player;
    FakeZone* closed = MakeCapturable({6, 0, 5}, true);
    closed->CanCapturable = false;
    // Being a main base, this zone would cause a hand-over if it were captured, which gives the
    // empty hand-over list at the end its meaning.
    closed->Basetype = CapturableItemType::Main;

    capture->CaptureControl(commanderMember, Member(4));

    for (FakeZone* zone : {owned, closed}) {
        auto* controller = zone->GetComponent<Assets::Game::Scripts::Zone::ZoneController>();
        EXPECT_TRUE(zone->Untouched());
        EXPECT_EQ(controller->GetCurrentZoneType(), ZoneType::Normal);
        EXPECT_EQ(controller->DottedLine->sharedMaterial(), nullptr);
    }
    EXPECT_TRUE(territory->handedOver.empty());
}

TEST_F(CaptureTest, CapturedMainBaseIsWreckedAndHandsItsTeamsTilesOver) {
    MakeSquare();
    FakeZone* base = MakeCapturable({5, 0, 5}, true);
    base->Basetype = CapturableItemType::Main;
    auto* controller = base->GetComponent<Assets::Game::Scripts::Zone::ZoneController>();
    // Fetched before the capture so that the same object can be checked afterwards, when it should
    // no longer have a parent.
    engine::GameObject* defender =
        controller->ZoneEngagementItemsController->OpponentEngagementItems->EngagementItems[0].get();

    capture->CaptureControl(commanderMember, Member(4));

    EXPECT_EQ(controller->GetCurrentZoneType(), ZoneType::Destroyed);
    EXPECT_EQ(controller->DottedLine->sharedMaterial(), grey.get());
    EXPECT_EQ(controller->Inside->sharedMaterial(), blue.get());
    EXPECT_EQ(defender->transform()->parent(), nullptr);
    EXPECT_FALSE(base->CanCapturable);
    EXPECT_EQ(base->tileColors, std::vector<TeamType>{TeamType::Player});
    // The hand-over names Opponent1, the losing side, while the tile colours and the capture
    // itself name the Player.
    EXPECT_EQ(territory->handedOver, std::vector<TeamType>{TeamType::Opponent1});
    EXPECT_EQ(base->capturedWith, std::vector<TeamType>{TeamType::Player});

    // CanCapturable is false by now, so the same ring must not add a second entry.
    capture->CaptureControl(commanderMember, Member(4));
    EXPECT_EQ(base->capturedWith.size(), 1u) << "a repeated touch skips what is already taken";
}

// Differs from the main base only in keeping the fixture's Basetype: the zone is still destroyed
// and captured once, but no tiles are coloured and no territory changes hands.
TEST_F(CaptureTest, OutpostIsWreckedWithoutHandOver) {
    MakeSquare();
    FakeZone* outpost = MakeCapturable({5, 0, 5}, true);
    capture->CaptureControl(commanderMember, Member(4));
    EXPECT_EQ(outpost->GetComponent<Assets::Game::Scripts::Zone::ZoneController>()->GetCurrentZoneType(),
              ZoneType::Destroyed);
    EXPECT_TRUE(outpost->tileColors.empty());
    EXPECT_TRUE(territory->handedOver.empty());
    EXPECT_EQ(outpost->capturedWith.size(), 1u);
}

TEST_F(CaptureTest, SomethingOffTheMapIsTakenPrisoner) {
    MakeSquare();
    FakeZone* defender = MakeCapturable({5, 0, 5});
    // Off the map tiles there is no team capture: the call without a team is expected once, and no
    // soldiers are killed.
    defender->onMapTile = false;
    capture->CaptureControl(commanderMember, Member(4));
    EXPECT_EQ(defender->capturedWithoutTeam, 1);
    EXPECT_TRUE(defender->capturedWith.empty());
    EXPECT_EQ(defender->soldiersKilled, 0);
}

} // namespace
} // namespace game_tests
