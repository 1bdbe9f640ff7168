/*
 * Builds a whole capture zone from plain scene objects, so the zone controller can be tested
 * without a level. The root stays inactive while shapes, owner sides and components are added and
 * the controller's references are set; only then is it switched on and one frame run. What results
 * is a zone with its normal shape showing and the opponent's side active. Tests drive it through
 * the returned controller and read the fakes to see what it called.
 */
#include "tests/game/ZoneFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

#include "Assets/Game/Scripts/CaptureRegistration.h"
#include "Assets/Game/Scripts/Zone/ZoneEngagementItems.h"
#include "Assets/Game/Scripts/Zone/ZoneEngagementItemsController.h"
#include "Assets/Game/Scripts/Zone/ZoneLockedInBase.h"

namespace game_tests {

using namespace Assets::Game::Scripts::Zone;

namespace {

// Passing false keeps the child's local pose, so a new child sits exactly at its parent's position
// instead of holding its place in the world.
engine::GameObject* MakeChild(engine::GameObject* parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// A side of the zone, switched on and off with its set: a coloured prop and one soldier at a post.
ZoneEngagementItems* MakeSide(engine::GameObject* side) {
    // The prop has the side's only renderer; the soldier has none, so a side offers exactly one
    // item to paint.
    MakeChild(side, "Prop")->AddComponent<engine::MeshRenderer>();
    engine::GameObject* soldier = MakeChild(side, "Soldier");
    // Set relative to the side: in a zone at x = 10 the soldier stands at (11, 0, 2).
    soldier->transform()->SetLocalPosition({1.0f, 0.0f, 2.0f});
    auto* items = side->AddComponent<ZoneEngagementItems>();
    items->EngagementItems = {soldier};
    return items;
}

} // namespace

void ZoneFixture::SetUp() {
    GameFixture::SetUp();
    RegisterCaptureTypes();
    grey = std::make_unique<engine::Material>();
    blue = std::make_unique<engine::Material>();
}

ZoneFixture::ZoneParts ZoneFixture::MakeZone(engine::Vector3 position, bool withMedals) {
    // Created inactive so the zone comes alive as a whole, with its references in place, at
    // SetActive(true) below.
    engine::GameObject* root = engine::GameObject::CreateInactive("Zone", nullptr);
    root->transform()->SetPosition(position);
    root->AddComponent<engine::BoxCollider>()->isTrigger = true;
    ZoneParts parts;
    parts.zone = root->AddComponent<FakeZone>();
    if (withMedals) {
        parts.medals = root->AddComponent<FakeMedals>();
    }

    engine::GameObject* normal = MakeChild(root, "Normal");
    engine::GameObject* playerZone = MakeChild(normal, "PlayerNormalZone");
    engine::GameObject* opponentZone = MakeChild(normal, "OpponentNormalZone");
    // With the player's side off and the opponent's left on, the opponent's set is the active one
    // from the start.
    playerZone->SetActive(false);
    auto* sides = root->AddComponent<ZoneEngagementItemsController>();
    sides->PlayerEngagementItems = MakeSide(playerZone);
    sides->OpponentEngagementItems = MakeSide(opponentZone);

    engine::GameObject* locked = MakeChild(root, "Locked");
    // Two material slots let a test see that painting replaces each slot and not only the first.
    MakeChild(locked, "Fence")
        ->AddComponent<engine::MeshRenderer>()
        ->SetSharedMaterials({blue.get(), blue.get()});
    engine::GameObject* destroyed = MakeChild(root, "Destroyed");
    engine::GameObject* rebuild = MakeChild(root, "RebuildArea");

    auto* controller = root->AddComponent<ZoneController>();
    controller->RebuildableArea = true;
    controller->MedalType = MedalType::Silver;
    controller->RewardMedalCount = 3;
    controller->ZoneEngagementItemsController = sides;
    controller->DottedLine = MakeChild(root, "DottedLine")->AddComponent<engine::MeshRenderer>();
    controller->Inside = MakeChild(root, "Inside")->AddComponent<engine::MeshRenderer>();
    controller->ZoneNormalTransform = normal;
    controller->ZoneLockedTransform = locked;
    controller->ZoneDestroyedTransform = destroyed;
    controller->ZoneLockedInBase = locked->AddComponent<ZoneLockedInBase>();
    controller->PlayerNormalZone = playerZone;
    controller->OpponentNormalZone = opponentZone;
    controller->RebuildArea = rebuild;
    // Leaves the normal shape as the only one showing, before the root is switched on.
    locked->SetActive(false);
    destroyed->SetActive(false);
    rebuild->SetActive(false);
    root->SetActive(true);
    parts.controller = controller;
    Frames(1);
    return parts;
}

// The path is relative to the component's own object, with slashes between levels, as in
// "Locked/Fence". A path that leads nowhere gives null, so a caller that dereferences the result
// must name an existing child.
engine::GameObject* ZoneFixture::Child(const engine::Component* component, const char* path) {
    engine::Transform* found = component->transform()->Find(path);
    return found != nullptr ? found->gameObject() : nullptr;
}

} // namespace game_tests
