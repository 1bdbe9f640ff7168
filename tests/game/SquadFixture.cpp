/*
 * Builds the small world that squad tests run in. Setup prepares the type registrations and a
 * shared animator controller, then a test calls the level builder, which creates the surroundings
 * first, the commander last, and runs a frame to start them all. A common body builder serves the
 * commander, the pooled soldier template and loose soldiers, so all three have the same shape. The
 * static helpers steer through scripted input and read back what the animator was told.
 */
#include "tests/game/SquadFixture.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Input.h"
#include "engine/ui/OnScreenJoystick.h"

#include "Assets/Game/Scripts/Humans/GroupMember.h"
#include "Assets/Game/Scripts/Humans/PlayerAnimatorController.h"
#include "Assets/Game/Scripts/JoystickValues.h"
#include "Assets/Game/Scripts/SquadRegistration.h"

namespace game_tests {

using Assets::Game::Scripts::Humans::GroupMember;
using Assets::Game::Scripts::Humans::PlayerAnimatorController;

void SquadFixture::SetUp() {
    CombatFixture::SetUp();
    RegisterSquadTypes();
    // Made before any body exists, because each animator is handed a raw pointer to it. The
    // fixture must therefore keep it for as long as characters live.
    animatorController_ = MakeCharacterAnimator();
}

void SquadFixture::TearDown() {
    // Scripted axes are global input state. Clearing them keeps one test's steering from leaking
    // into the next.
    engine::Input::SetScriptedAxes(std::nullopt);
    CombatFixture::TearDown();
}

void SquadFixture::MakeLevel(float rigYaw, engine::Vector3 followersPosition, int savedSoldiers) {
    engine::GameObject* rig = engine::GameObject::Create("CameraRig");
    // The rig has no reference from the other objects made here, so the tag is the way to find it.
    rig->SetTag("CameraParent");
    rig->transform()->SetEulerAngles({30.0f, rigYaw, 0.0f});

    auto* stick = engine::GameObject::Create("Joystick")->AddComponent<engine::OnScreenJoystick>();
    stick->gameObject()->AddComponent<JoystickValues>()->joystick = stick;

    auto* upgrades = engine::GameObject::Create("Upgrades");
    speed = upgrades->AddComponent<Assets::Game::Scripts::Upgrade::PlayerMoveSpeedUpgrade>();
    speed->Levels = {{5.0f, 8.0f, 0.0f}, {8.0f, 8.0f, 0.0f}};
    squadSize = upgrades->AddComponent<Assets::Game::Scripts::Upgrade::PlayerSoldierBuyUpgrade>();
    // The level's first value is the squad size that the squad restores on start: with 3 saved,
    // three soldiers stand there when this method returns.
    squadSize->Levels = {{static_cast<float>(savedSoldiers), 0.0f, 0.0f}};

    engine::GameObject* soldierTemplate = MakeBody("Soldier", {});
    // Switched off before the soldier components are added, so the template never runs as a
    // soldier itself.
    soldierTemplate->SetActive(false);
    soldierTemplate->AddComponent<GroupMember>();
    auto* soldier = soldierTemplate->AddComponent<Soldier>();
    soldier->_modelTransform = soldierTemplate->transform()->GetChild(0);
    soldier->playerAnimatorController =
        soldierTemplate->GetComponentInChildren<PlayerAnimatorController>(true);
    MakePool({{Squad::kSoldierPoolKey, soldierTemplate}}, 6, 6);

    followers = engine::GameObject::Create("Followers");
    followers->transform()->SetPosition(followersPosition);

    engine::GameObject* body = MakeBody("Commander", {});
    squad = body->AddComponent<Squad>();
    // The squad and commander fields must be filled before the frame at the end, since that is
    // when their startup code runs.
    squad->mainFollowingPoints = followers->transform();
    commander = body->AddComponent<Commander>();
    commander->_modelTransform = body->transform()->GetChild(0);
    commander->playerAnimatorController = body->GetComponentInChildren<PlayerAnimatorController>();
    Frames(1);
}

// Repeats the wiring of the pooled template on an active body. It applies the constraints directly
// and runs no frame, so a test can use the soldier straight away.
SquadFixture::Soldier* SquadFixture::MakeSoldier(engine::Vector3 position) {
    engine::GameObject* body = MakeBody("Soldier", position);
    body->AddComponent<GroupMember>();
    auto* soldier = body->AddComponent<Soldier>();
    soldier->_modelTransform = body->transform()->GetChild(0);
    soldier->playerAnimatorController = body->GetComponentInChildren<PlayerAnimatorController>();
    soldier->RbStandartConstraints();
    return soldier;
}

SquadFixture::Soldier* SquadFixture::Member(std::size_t index) const {
    // An index past the end throws instead of reading outside the list. After a death the later
    // soldiers move down one place.
    return squad->groupMembers.at(index)->GetComponent<Soldier>();
}

void SquadFixture::Steer(float horizontal, float vertical) {
    // The axes hold until the next call or the end of the test, so one call steers for as many
    // frames as follow.
    engine::Input::SetScriptedAxes(engine::Vector2{horizontal, vertical});
}

bool SquadFixture::Running(const engine::GameObject& character) {
    // The animator sits on the model child, hence the search below the character. A character
    // without one would be a null access.
    return character.GetComponentInChildren<engine::Animator>()->GetBool("Run");
}

float SquadFixture::MoveSpeed(const engine::GameObject& character) {
    return character.GetComponentInChildren<engine::Animator>()->GetFloat("MoveSpeed");
}

engine::GameObject* SquadFixture::MakeBody(const char* name, engine::Vector3 position) {
    engine::GameObject* body = engine::GameObject::Create(name);
    body->transform()->SetPosition(position);
    // Without gravity a body stays at the height it was placed, so tests can compare exact
    // positions.
    body->AddComponent<engine::Rigidbody>()->useGravity = false;
    engine::GameObject* model = engine::GameObject::Create("Model");
    // Keeps the model's local pose, so it lands on the body wherever that stands. It must stay the
    // first child, because callers take child 0 as the model.
    model->transform()->SetParent(body->transform(), false);
    auto* animator = model->AddComponent<engine::Animator>();
    animator->controller = animatorController_.get();
    model->AddComponent<PlayerAnimatorController>()->playerAnimator = animator;
    return body;
}

} // namespace game_tests
