/*
 * Checks what follows when a zone becomes locked, destroyed or normal: which shape shows, when
 * medals drop and when the rebuild area opens. Further tests cover which side's soldiers count as
 * active, how they leave the base, and which renderers and soldiers get painted. The zone tests
 * build their zones with MakeZone, call the controller or its engagement sets, and read active
 * flags, materials and the calls kept by the fakes. Delays are passed by running frames, once with
 * game time stopped, so the time scale is put back after each test. The price label is tested
 * without a zone.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/time/PlayerLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

#include "Assets/Game/Scripts/Zone/IZoneSoldierColors.h"
#include "Assets/Game/Scripts/Zone/ZoneEngagementItems.h"
#include "Assets/Game/Scripts/Zone/ZonePriceCanvas.h"

#include "tests/game/ZoneFixture.h"

namespace game_tests {
namespace {

using Assets::Game::Scripts::Zone::IZoneSoldierColors;
using Assets::Game::Scripts::Zone::ZonePriceCanvas;

// A soldier with team colours reduced to its interface: it keeps the last material it was given,
// and null means it was never painted.
class Recolourable : public engine::Behaviour, public IZoneSoldierColors {
public:
    engine::Material* material = nullptr;
    void ChangeTeamColors(engine::Material* newMaterial) override { material = newMaterial; }
};

class ZoneTest : public ZoneFixture {
protected:
    void TearDown() override {
        // The time scale is global, so a test that stops it would otherwise leave game time frozen
        // for those that run after it.
        engine::Time::SetTimeScale(1.0f);
        ZoneFixture::TearDown();
    }

    static void RealSeconds(double seconds) {
        // The small margin absorbs rounding in the summed sixtieths. Without it a sum that ends
        // just short of the goal would run one frame too many; 2.0 seconds is meant to be 120
        // frames.
        for (double passed = 0.0; passed < seconds - 1e-9; passed += 1.0 / 60.0) {
            engine::PlayerLoop::AdvanceAndRunFrame(1.0 / 60.0);
        }
    }

    // Reads the object's own switch, whatever the state of its parents. The reference must not be
    // null.
    static bool On(const engine::Ref<engine::GameObject>& object) { return object->activeSelf(); }
};

TEST_F(ZoneTest, EachTypeShowsOnlyItsShape) {
    struct Case {
        ZoneType type;
        bool normal, locked, destroyed;
        std::vector<bool> outpostLines;
        std::size_t drops;
    };
    // Locking redraws no outpost lines, while the other two types redraw them once, with true
    // passed only for the destroyed zone. Only destruction drops medals.
    const Case cases[] = {
        {ZoneType::Locked, false, true, false, {}, 0},
        {ZoneType::Destroyed, false, false, true, {true}, 1},
        {ZoneType::Normal, true, false, false, {false}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Each type gets a new zone, so the fakes' records start empty and hold the calls of this
        // one change.
        ZoneParts parts = MakeZone({});
        parts.controller->ChangeZone(c.type);
        EXPECT_EQ(parts.controller->GetCurrentZoneType(), c.type);
        EXPECT_EQ(On(parts.controller->ZoneNormalTransform), c.normal);
        EXPECT_EQ(On(parts.controller->ZoneLockedTransform), c.locked);
        EXPECT_EQ(On(parts.controller->ZoneDestroyedTransform), c.destroyed);
        // Holds for the destroyed type as well, because its rebuild area opens only after a delay.
        EXPECT_FALSE(On(parts.controller->RebuildArea));
        EXPECT_EQ(parts.zone->outpostLines, c.outpostLines);
        EXPECT_EQ(parts.medals->drops.size(), c.drops);
    }
}

TEST_F(ZoneTest, DestroyedZoneDropsItsMedalsEveryTime) {
    ZoneParts parts = MakeZone({});
    parts.controller->ChangeZone(ZoneType::Destroyed);
    // Destroying a zone that is already destroyed counts again, so a second drop is expected. The
    // size assert below must pass before index 1 is read.
    parts.controller->ChangeZone(ZoneType::Destroyed);
    ASSERT_EQ(parts.medals->drops.size(), 2u);
    EXPECT_EQ(parts.medals->drops[1].medalType, MedalType::Silver);
    EXPECT_EQ(parts.medals->drops[1].value, 3);

    ZoneParts bare = MakeZone({}, false);
    bare.controller->ChangeZone(ZoneType::Destroyed);
    EXPECT_EQ(bare.controller->GetCurrentZoneType(), ZoneType::Destroyed) << "no spawner, no medals";
}

TEST_F(ZoneTest, RebuildAreaOpensFiveRealSecondsAfterDestruction) {
    ZoneParts parts = MakeZone({});
    parts.controller->ChangeZone(ZoneType::Destroyed);
    // With game time stopped, a delay counted in scaled time would never end; only one counted in
    // real time can open the area.
    engine::Time::SetTimeScale(0.0f);
    RealSeconds(4.9);
    EXPECT_FALSE(On(parts.controller->RebuildArea));
    EXPECT_TRUE(On(parts.controller->ZoneDestroyedTransform));
    // 4.9 + 0.2 = 5.1 seconds, just past the limit of five. The wreck must go at the moment the
    // area appears.
    RealSeconds(0.2);
    EXPECT_TRUE(On(parts.controller->RebuildArea));
    EXPECT_FALSE(On(parts.controller->ZoneDestroyedTransform));

    parts.controller->ChangeZone(ZoneType::Normal);
    EXPECT_FALSE(On(parts.controller->RebuildArea));
}

TEST_F(ZoneTest, WreckWithoutRebuildStaysAWreck) {
    ZoneParts parts = MakeZone({});
    parts.controller->RebuildableArea = false;
    parts.controller->ChangeZone(ZoneType::Destroyed);
    // Six seconds are well past the five-second delay, so an area that is still closed will not
    // open late. The medals drop all the same.
    RealSeconds(6.0);
    EXPECT_FALSE(On(parts.controller->RebuildArea));
    EXPECT_TRUE(On(parts.controller->ZoneDestroyedTransform));
    EXPECT_EQ(parts.medals->drops.size(), 1u);
}

TEST_F(ZoneTest, RebuiltBeforeTheDelayNeverShowsTheRebuildArea) {
    ZoneParts parts = MakeZone({});
    parts.controller->ChangeZone(ZoneType::Destroyed);
    RealSeconds(2.0);
    parts.controller->ChangeZone(ZoneType::Normal);
    // 2 + 4 = 6 seconds after the destruction, so the delay begun by the wreck has run out by now
    // and must not touch the rebuilt zone.
    RealSeconds(4.0);
    EXPECT_FALSE(On(parts.controller->RebuildArea));
    EXPECT_TRUE(On(parts.controller->ZoneNormalTransform));
}

TEST_F(ZoneTest, OwnerItemsDecideTheActiveEngagementSet) {
    ZoneParts parts = MakeZone({});
    auto& sides = *parts.controller->ZoneEngagementItemsController;
    // This comes from the layout alone, as no owner items have been activated yet.
    EXPECT_EQ(sides.GetActiveEngagementItems(), sides.OpponentEngagementItems.get());
    parts.controller->ActivateOwnerItems(TeamType::Player);
    EXPECT_TRUE(On(parts.controller->PlayerNormalZone));
    EXPECT_FALSE(On(parts.controller->OpponentNormalZone));
    EXPECT_EQ(sides.GetActiveEngagementItems(), sides.PlayerEngagementItems.get());
    // The second opponent has no side of its own and switches on the same set as the first.
    parts.controller->ActivateOwnerItems(TeamType::Opponent2);
    EXPECT_EQ(sides.GetActiveEngagementItems(), sides.OpponentEngagementItems.get());
}

TEST_F(ZoneTest, PostsAndRenderersAreTakenFromTheLayout) {
    ZoneParts parts = MakeZone({10.0f, 0.0f, 0.0f});
    auto& opponent = *parts.controller->ZoneEngagementItemsController->OpponentEngagementItems;
    // Posts are held in world space: the zone's x of 10 plus the soldier's local 1 gives 11.
    EXPECT_EQ(opponent.EngagementItemsPositions, (std::vector<engine::Vector3>{{11.0f, 0.0f, 2.0f}}));
    EXPECT_EQ(opponent.BaseColoredItemsRenderer.size(), 1u);
}

TEST_F(ZoneTest, LeavingTheBaseDetachesTheActiveSoldiersInPlace) {
    ZoneParts parts = MakeZone({10.0f, 0.0f, 0.0f});
    auto& sides = *parts.controller->ZoneEngagementItemsController;
    // Both soldiers are looked up beforehand, one on the active side and one on the hidden side,
    // to show that only the first is let go.
    engine::GameObject* soldier = sides.OpponentEngagementItems->EngagementItems[0].get();
    engine::GameObject* idle = sides.PlayerEngagementItems->EngagementItems[0].get();
    sides.LeaveFromTheBase();
    EXPECT_EQ(soldier->transform()->parent(), nullptr);
    // The soldier must keep its world position when its parent is removed; keeping the local one
    // would throw it to (1, 0, 2).
    EXPECT_EQ(soldier->transform()->position(), engine::Vector3(11.0f, 0.0f, 2.0f));
    EXPECT_NE(idle->transform()->parent(), nullptr) << "the hidden side stays in the zone";

    parts.controller->OpponentNormalZone->SetActive(false);
    EXPECT_EQ(sides.GetActiveEngagementItems(), nullptr);
    // With both sides off there is no active set, and the call just has to return without touching
    // one.
    sides.LeaveFromTheBase();
}

TEST_F(ZoneTest, BaseItemsArePaintedLockedOrOnTheActiveSide) {
    ZoneParts parts = MakeZone({});
    parts.controller->ChangeZone(ZoneType::Locked);
    // The flag picks what is painted: true the locked shape's items, false those of the active
    // side.
    parts.controller->SetBaseItemsMaterials(grey.get(), true);
    auto* fence = Child(parts.controller, "Locked/Fence")->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(fence->sharedMaterials(), (std::vector<engine::Ref<engine::Material>>{grey.get(), grey.get()}));

    parts.controller->SetBaseItemsMaterials(blue.get(), false);
    auto* prop =
        Child(parts.controller, "Normal/OpponentNormalZone/Prop")->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(prop->sharedMaterial(), blue.get());
    // Still grey from the first call, which shows that painting the side leaves the fence alone.
    EXPECT_EQ(fence->sharedMaterial(), grey.get());

    // A fallen soldier's renderers leave the level with him; the rest are still painted.
    auto& opponent = *parts.controller->ZoneEngagementItemsController->OpponentEngagementItems;
    engine::GameObject* fallen = engine::GameObject::Create("Fallen");
    opponent.BaseColoredItemsRenderer.push_back(fallen->AddComponent<engine::MeshRenderer>());
    engine::Object::Destroy(fallen);
    // Destroy is completed by running a frame. After it the list still has an entry for the fallen
    // soldier's renderer, and painting has to pass over it.
    Frames(1);
    parts.controller->SetBaseItemsMaterials(grey.get(), false);
    EXPECT_EQ(prop->sharedMaterial(), grey.get());
}

TEST_F(ZoneTest, SoldiersWithoutTeamColoursAreSkipped) {
    ZoneParts parts = MakeZone({});
    auto& opponent = *parts.controller->ZoneEngagementItemsController->OpponentEngagementItems;
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    auto* coloured = engine::GameObject::Create("Coloured")->AddComponent<Recolourable>();
    // The plain soldier goes in ahead of the coloured one, so the loop has to skip it and carry on
    // rather than stop there.
    opponent.EngagementItems.push_back(plain);
    opponent.EngagementItems.push_back(coloured->gameObject());
    parts.controller->SetBaseCharactersMaterials(blue.get());
    EXPECT_EQ(coloured->material, blue.get());
}

TEST_F(ZoneTest, PriceLabelShowsWholeDollars) {
    auto* canvas = engine::GameObject::Create("Price")->AddComponent<ZonePriceCanvas>();
    canvas->_priceText = canvas->gameObject()->AddComponent<engine::Text>();
    // Prices are rounded to the nearest dollar, not cut off: 99.6 shows as $100, while 0.4 goes
    // down to $0.
    const std::pair<float, const char*> cases[] = {{99.6f, "$100"}, {250.0f, "$250"}, {0.4f, "$0"}};
    for (const auto& [value, text] : cases) {
        canvas->SetPriceText(value);
        EXPECT_EQ(canvas->_priceText->text(), text);
    }
}

} // namespace
} // namespace game_tests
