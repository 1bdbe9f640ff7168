/*
 * Builds the small world that enemy tests run in: a flat ground, a navigation mesh, three teams,
 * and characters and zones with their references already linked. SetUp has to come first, since
 * characters borrow the animator controller it creates. MakeOpponent and MakeDefender both extend
 * a body from MakeCharacter, and MakeZone calls MakeDefender once per post. Defenders rely on the
 * model being child 0 of the body, so the order in which children are added matters. The fixture
 * owns the materials and the animator controller; the builders hand out plain pointers to engine
 * objects.
 */
#include "tests/game/EnemyFixture.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"

#include "Assets/Game/Scripts/Capturable/CapturableHuman.h"
#include "Assets/Game/Scripts/Capturable/Flag.h"
#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/Capturable/StarMedalController.h"
#include "Assets/Game/Scripts/CaptureRegistration.h"
#include "Assets/Game/Scripts/EnemyRegistration.h"
#include "Assets/Game/Scripts/Humans/Enemy/EnemyColorController.h"
#include "Assets/Game/Scripts/Humans/Enemy/EnemyManCollision.h"
#include "Assets/Game/Scripts/Humans/PlayerAnimatorController.h"
#include "Assets/Game/Scripts/Humans/TeamCommander.h"
#include "Assets/Game/Scripts/Managers/LayerTagManager.h"
#include "Assets/Game/Scripts/TerritoryRegistration.h"
#include "Assets/Game/Scripts/Zone/ZoneEngagementItemsController.h"

namespace game_tests {

using namespace Assets::Game::Scripts;
using Managers::LayerTagManager;

namespace {

// Passing false to SetParent keeps the local pose, so a new child sits at its parent's origin and
// moves along when the parent is placed elsewhere.
engine::GameObject* MakeChild(engine::GameObject* parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

} // namespace

// The types are registered before any component of theirs is added, and the mesh is built while
// the ground is the only object this method has made.
void EnemyFixture::SetUp() {
    CombatFixture::SetUp();
    RegisterEnemyTypes();
    RegisterCaptureTypes();
    RegisterTerritoryTypes();
    animatorController_ = MakeCharacterAnimator();

    auto* ground = engine::GameObject::Create("Ground")->AddComponent<engine::BoxCollider>();
    // A box 1 unit thick centred at y = -0.5 has its top at -0.5 + 0.5 = 0, so characters placed
    // at y = 0 stand exactly on it.
    ground->size = {80.0f, 1.0f, 80.0f};
    ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    engine::NavMeshBuildSettings settings;
    settings.walkableLayers = engine::LayerMask::Of(0);
    // Slightly wider than the 0.35 that MakeCharacter gives its agents, which keeps paths a little
    // further from the edges than the bodies need.
    settings.agentRadius = 0.4f;
    settings.cellSize = 0.3f;
    // A failed build ends SetUp here with teams still null; GoogleTest then skips the test body
    // but still runs TearDown.
    ASSERT_TRUE(engine::NavMesh::Build(settings));

    // Each call makes seven new materials, so no two teams share one and a material pointer is
    // enough to tell which team coloured something.
    auto team = [this](TeamType type) {
        Managers::Team made;
        made.IsActive = true;
        made.TeamInfo.TeamName = type;
        made.TeamInfo.LockedMaterial = NewMaterial();
        made.TeamInfo.FloorColorMaterial = NewMaterial();
        made.TeamInfo.DottedFloorColorMaterial = NewMaterial();
        made.TeamInfo.InsideFloorColorMaterial = NewMaterial();
        made.TeamInfo.TreeBranchesColorMaterial = NewMaterial();
        made.TeamInfo.BaseItemMaterial = NewMaterial();
        made.TeamInfo.CharacterMaterial = NewMaterial();
        return made;
    };
    teams = engine::GameObject::Create("Teams")->AddComponent<Managers::TeamsManager>();
    teams->TeamsList = {team(TeamType::Player), team(TeamType::Opponent1), team(TeamType::None)};
}

// The mesh is reached through static calls and is not a member, so it doesn't go away with the
// fixture and is cleared explicitly.
void EnemyFixture::TearDown() {
    engine::NavMesh::Clear();
    CombatFixture::TearDown();
}

// The vector holds owning pointers, so when it grows only those move; the materials stay put and
// earlier results remain valid for the fixture's lifetime.
engine::Material* EnemyFixture::NewMaterial() {
    materials_.push_back(std::make_unique<engine::Material>());
    return materials_.back().get();
}

engine::GameObject* EnemyFixture::MakeCharacter(const char* name, engine::Vector3 position, int layer) {
    engine::GameObject* body = engine::GameObject::Create(name);
    body->SetLayer(layer);
    body->transform()->SetPosition(position);
    auto* capsule = body->AddComponent<engine::CapsuleCollider>();
    // Half of the height 1.36 is 0.68, so the capsule spans y = 0 to 1.36 and the body's position
    // marks its feet.
    capsule->center = {0.0f, 0.68f, 0.0f};
    capsule->radius = 0.35f;
    capsule->height = 1.36f;
    auto* rb = body->AddComponent<engine::Rigidbody>();
    rb->useGravity = false;
    // With all axes frozen and gravity off, physics neither drops nor pushes the body, which
    // leaves its movement to the agent and the scripts.
    rb->constraints = engine::RigidbodyConstraints::FreezeAll;
    body->AddComponent<Capturable::Health>();
    auto* agent = body->AddComponent<engine::NavMeshAgent>();
    agent->radius = 0.35f;
    // This must stay the first child: MakeDefender and the patrol tests fetch the model with
    // GetChild(0).
    engine::GameObject* model = MakeChild(body, "Model");
    model->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({NewMaterial(), NewMaterial()});
    auto* animator = model->AddComponent<engine::Animator>();
    // All characters share this one controller through a borrowed pointer, so it has to outlive
    // them.
    animator->controller = animatorController_.get();
    model->AddComponent<Humans::PlayerAnimatorController>()->playerAnimator = animator;
    return body;
}

engine::GameObject* EnemyFixture::MakeOpponent(const char* name, engine::Vector3 position, bool commander) {
    engine::GameObject* body = MakeCharacter(name, position, LayerTagManager::Instance().PlayerLayerIndex());
    // Without an active agent the opponent stays where it was put, so the distances chosen by a
    // test hold.
    body->GetComponent<engine::NavMeshAgent>()->SetEnabled(false);
    if (commander) {
        body->AddComponent<Humans::TeamCommander>()->_team = TeamType::Player;
    }
    return body;
}

engine::GameObject* EnemyFixture::MakeDefender(const char* name, engine::Vector3 position,
                                               engine::Transform* parent) {
    engine::GameObject* body = MakeCharacter(name, position, LayerTagManager::Instance().EnemyLayerIndex());
    if (parent != nullptr) {
        // Passing true keeps the world position already set by MakeCharacter; false would read it
        // as an offset from the parent.
        body->transform()->SetParent(parent, true);
    }
    body->AddComponent<Capturable::StarMedalController>();
    body->AddComponent<Capturable::CapturableHuman>()->Owner = TeamType::Opponent1;
    auto* colors = body->AddComponent<Humans::Enemy::EnemyColorController>();
    colors->Renderers = {body->transform()->GetChild(0)->GetComponent<engine::MeshRenderer>()};
    // Added after "Model", so the flag becomes child 1 and the GetChild(0) lookups still find the
    // model.
    engine::GameObject* flag = MakeChild(body, "Flag");
    flag->AddComponent<Capturable::Flag>();
    flag->SetActive(false);
    auto* defender = body->AddComponent<Defender>();
    defender->_modelTransform = body->transform()->GetChild(0);
    // The true includes inactive objects, which is needed when the defender is built under an
    // inactive zone root or template holder.
    defender->playerAnimatorController = body->GetComponentInChildren<Humans::PlayerAnimatorController>(true);
    defender->Flag = flag->GetComponent<Capturable::Flag>();
    auto* senses = body->AddComponent<Humans::Enemy::EnemyManCollision>();
    senses->EnemyLayerMask = engine::LayerMask::Of(LayerTagManager::Instance().PlayerLayerIndex());
    senses->_fightingDistance = 6.0f;
    return body;
}

// Only the holder is inactive; the defender's own active flag is left alone, so a copy placed
// under an active parent isn't switched off by it.
engine::GameObject* EnemyFixture::MakeDefenderTemplate() {
    engine::GameObject* holder = engine::GameObject::CreateInactive("Templates", nullptr);
    engine::GameObject* made = MakeDefender("Defender", {}, holder->transform());
    return made;
}

EnemyFixture::Zone EnemyFixture::MakeZone(const char* name, engine::Vector3 position, int posts,
                                          CapturableItemType basetype) {
    // The root stays inactive until everything below is linked, so the zone's components don't
    // wake with empty references.
    engine::GameObject* root = engine::GameObject::CreateInactive(name, nullptr);
    root->transform()->SetPosition(position);
    root->AddComponent<engine::SphereCollider>()->isTrigger = true;
    Zone made;
    made.capturable = root->AddComponent<CapturableZone>();
    made.capturable->Basetype = basetype;
    made.capturable->Owner = TeamType::Opponent1;

    engine::GameObject* normal = MakeChild(root, "Normal");
    engine::GameObject* playerSide = MakeChild(normal, "PlayerNormalZone");
    engine::GameObject* opponentSide = MakeChild(normal, "OpponentNormalZone");
    // The zone belongs to Opponent1, so it starts with the player's side hidden and the opponent's
    // side showing.
    playerSide->SetActive(false);
    auto* sides = root->AddComponent<Assets::Game::Scripts::Zone::ZoneEngagementItemsController>();
    sides->PlayerEngagementItems = playerSide->AddComponent<EngagementItems>();
    made.opponents = opponentSide->AddComponent<EngagementItems>();
    sides->OpponentEngagementItems = made.opponents;
    engine::GameObject* flag = MakeChild(opponentSide, "Flag");
    made.opponents->Flag = flag->AddComponent<Capturable::Flag>();
    for (int i = 0; i < posts; ++i) {
        // Posts are spread evenly: with 4 posts the angles are 0, 90, 180 and 270 degrees, giving
        // x/z offsets (2, 0), (0, 2), (-2, 0) and (0, -2). With 0 posts the loop never runs, so
        // nothing is divided by zero.
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(posts);
        const engine::Vector3 post =
            position + engine::Vector3(2.0f * std::cos(angle), 0.0f, 2.0f * std::sin(angle));
        made.opponents->EngagementItems.emplace_back(
            MakeDefender(("Guard" + std::to_string(i + 1)).c_str(), post, opponentSide->transform()));
    }

    made.controller = root->AddComponent<ZoneController>();
    made.capturable->ZoneController = made.controller;
    made.controller->ZoneEngagementItemsController = sides;
    made.controller->DottedLine = MakeChild(root, "DottedLine")->AddComponent<engine::MeshRenderer>();
    made.controller->Inside = MakeChild(root, "Inside")->AddComponent<engine::MeshRenderer>();
    made.controller->ZoneNormalTransform = normal;
    made.controller->ZoneLockedTransform = MakeChild(root, "Locked");
    made.controller->ZoneDestroyedTransform = MakeChild(root, "Destroyed");
    made.controller->PlayerNormalZone = playerSide;
    made.controller->OpponentNormalZone = opponentSide;
    made.controller->ZoneLockedTransform->SetActive(false);
    made.controller->ZoneDestroyedTransform->SetActive(false);
    // Activation comes last, and the one frame after it lets the components start before the
    // caller sees the zone.
    root->SetActive(true);
    Frames(1);
    return made;
}

// Accepts null, so a test can pass on an empty soldier slot and compare the result with null.
EnemyFixture::Defender* EnemyFixture::DefenderOf(const engine::GameObject* soldier) {
    return soldier != nullptr ? soldier->GetComponent<Defender>() : nullptr;
}

} // namespace game_tests
