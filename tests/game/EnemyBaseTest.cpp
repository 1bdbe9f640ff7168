/*
 * Runs bases and their defenders through simulated time and checks who is replaced, when, and what
 * the newcomers do. MakeBase wires an enemy base and starts its controller, Posts lists who holds
 * the posts, and Kill fells a defender. Most checks compare the posts before and after a stretch
 * of time, so the sums of the Advance calls matter: they are chosen to land just before or just
 * after an expected moment. The remaining tests follow single defenders through flags, death and
 * choice of target.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Capturable/CapturableHuman.h"
#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/Capturable/StarMedalController.h"
#include "Assets/Game/Scripts/Capturable/StarMedalMoney.h"
#include "Assets/Game/Scripts/Humans/Player/BaseArea/PlayerBaseAreaFightingController.h"
#include "Assets/Game/Scripts/Humans/PlayerAnimatorController.h"
#include "Assets/Game/Scripts/Managers/LayerTagManager.h"
#include "Assets/Game/Scripts/Zone/EnemyBase/EnemyBaseController.h"
#include "Assets/Game/Scripts/Zone/PlayerBase/PlayerBaseController.h"

#include "tests/game/EnemyFixture.h"

namespace game_tests {
namespace {

using namespace Assets::Game::Scripts;
using Capturable::Health;
using Zone::EnemyBase::EnemyBaseController;
using Zone::PlayerBase::PlayerBaseController;
using EnemyFixture_Defender = Humans::Enemy::BaseArea::EnemyBaseAreaFightingController;

Health* HealthOf(const engine::GameObject* soldier) {
    return soldier->GetComponent<Health>();
}

// As the defenders' death binding does.
void Kill(engine::GameObject* soldier) {
    // Two steps are needed: the hit makes the Health dead, and Die then puts the character itself
    // through its death.
    HealthOf(soldier)->GetHit(1000.0f);
    soldier->GetComponent<EnemyFixture_Defender>()->Die();
}

class EnemyBaseTest : public EnemyFixture {
protected:
    // A main base of three posts at the origin supplying `outpost`, with its controller inside
    // the base's engagement set.
    EnemyBaseController* MakeBase(int posts, std::vector<CapturableZone*> outposts = {}) {
        base = MakeZone("Base", {}, posts, CapturableItemType::Main);
        // The holder stays inactive until the zone, spawn point, template and outposts are set, so
        // the controller does not start half wired. SetActive(true) below releases it.
        engine::GameObject* holder = engine::GameObject::CreateInactive("BaseController", nullptr);
        holder->transform()->SetParent(base.opponents->transform(), false);
        engine::GameObject* spawn = engine::GameObject::Create("Spawn");
        spawn->transform()->SetParent(holder->transform(), false);
        spawn->transform()->SetLocalPosition({0.0f, 0.0f, -1.0f});
        auto* controller = holder->AddComponent<EnemyBaseController>();
        controller->_capturableZone = base.capturable;
        controller->_capturableItem = base.capturable;
        controller->_spawnPosition = spawn;
        controller->SoldierTemplate = MakeDefenderTemplate();
        for (CapturableZone* outpost : outposts) {
            base.capturable->OutPostBases.emplace_back(outpost);
        }
        holder->SetActive(true);
        // The controller starts in this frame, so the times in the tests are counted from here.
        Frames(1);
        return controller;
    }

    // Returns the soldiers in post order as a snapshot. Comparing an old list with a new one shows
    // which posts changed hands.
    std::vector<engine::GameObject*> Posts(const Zone& zone) const {
        std::vector<engine::GameObject*> soldiers;
        for (const auto& item : zone.opponents->EngagementItems) {
            soldiers.push_back(item.get());
        }
        return soldiers;
    }

    Zone base;
};

TEST_F(EnemyBaseTest, TwoOfThreeFallenDefendersAreReplacedAtTheFirstCheckAfterTenSecondsAndWalkToTheirPosts) {
    EnemyBaseController* controller = MakeBase(3);
    ASSERT_EQ(controller->SpawnedSoldiers.size(), 3u);
    const std::vector<engine::GameObject*> before = Posts(base);
    Kill(before[0]);
    Kill(before[2]);

    // 9.8 s stays short of the ten-second check and the 0.4 s further down brings the total to
    // 10.2 s, just past it.
    Advance(9.8);
    EXPECT_EQ(Posts(base), before) << "nothing before the first check";
    Advance(0.4);
    const std::vector<engine::GameObject*> after = Posts(base);
    EXPECT_NE(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]) << "the living one is untouched";
    EXPECT_NE(after[2], before[2]);
    // SpawnedSoldiers and the zone's engagement items share their indexes, so a replacement must
    // appear in both at the post of the fallen soldier.
    EXPECT_EQ(controller->SpawnedSoldiers[0].get(), HealthOf(after[0]));
    EXPECT_EQ(controller->SpawnedSoldiers[2].get(), HealthOf(after[2]));
    const auto& character = teams->GetTeamInfoByName(TeamType::Opponent1).CharacterMaterial;
    // Child 0 is the model. The newcomer must wear the character material of the team that owns
    // the base.
    EXPECT_EQ(
        after[0]->transform()->GetChild(0)->GetComponent<engine::MeshRenderer>()->sharedMaterials()[0].get(),
        character.get());
    EXPECT_EQ(DefenderOf(after[0])->targetDestinationPoint, base.opponents->EngagementItemsPositions[0]);

    // The walk gets four seconds. Defenders stop within the arrival distance of a post and not
    // exactly on it, hence the tolerance.
    Advance(4.0);
    for (int post : {0, 2}) {
        EXPECT_LE(engine::Vector3::Distance(after[post]->transform()->position(),
                                            base.opponents->EngagementItemsPositions[post]),
                  Defender::kArrivalDistance + 0.01f);
        EXPECT_TRUE(DefenderOf(after[post])->IsInState(HumanState::Idle));
    }

    Kill(after[1]);
    // The total is now 9.8 + 0.4 + 4.0 + 0.5 = 14.7 s, still before the second check at 15 s.
    // Another 0.4 s makes 15.1 s and passes it.
    Advance(0.5);
    EXPECT_EQ(Posts(base)[1], after[1]) << "the next check is five seconds after the first";
    Advance(0.4);
    EXPECT_NE(Posts(base)[1], after[1]);
}

TEST_F(EnemyBaseTest, AWreckedOutpostIsSuppliedHalfASecondApartAndOnlyItsFirstSoldierCarriesTheFlag) {
    Zone outpost = MakeZone("Outpost", {12.0f, 0.0f, 0.0f}, 4, CapturableItemType::Small);
    for (engine::GameObject* guard : Posts(outpost)) {
        Kill(guard);
    }
    // The outpost is wrecked by hand, and before MakeBase, so the base finds it in this state from
    // its first check on.
    outpost.controller->ChangeZone(ZoneType::Destroyed);
    outpost.capturable->SetCanCapturable(false);
    EnemyBaseController* controller = MakeBase(1, {outpost.capturable});

    // Stops just before the first check, when the base must still have its normal scale.
    Advance(9.95);
    EXPECT_EQ(controller->transform()->localScale(), engine::Vector3::one());
    bool shook = false;
    // The scale is sampled after every frame because the shake is brief and may be back at one
    // when the loop ends. A single differing frame is enough.
    for (int frame = 0; frame < 9; ++frame) {
        Frames(1);
        shook = shook || controller->transform()->localScale() != engine::Vector3::one();
    }
    EXPECT_TRUE(shook) << "the base shakes as a soldier leaves";
    std::vector<engine::GameObject*> sent = Posts(outpost);
    // IsHumanNullOrAlive is false for a living soldier, so EXPECT_FALSE here means that post 0 has
    // been filled.
    EXPECT_FALSE(EnemyBaseController::IsHumanNullOrAlive(sent[0]));
    EXPECT_TRUE(HealthOf(sent[1])->IsDead) << "the next one leaves half a second later";
    Advance(0.5);
    EXPECT_FALSE(EnemyBaseController::IsHumanNullOrAlive(Posts(outpost)[1]));
    // With the first soldier leaving at about 10 s, the others follow at 10.5, 11 and 11.5 s. The
    // time has now passed 11.5 s, so all four posts must be filled.
    Advance(1.0);
    sent = Posts(outpost);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        ASSERT_FALSE(EnemyBaseController::IsHumanNullOrAlive(sent[i])) << i;
        // The comparison with i == 0 demands the flag of the first soldier and its absence on the
        // other three.
        EXPECT_EQ(DefenderOf(sent[i])->CarriesFlag(), i == 0) << i;
        EXPECT_EQ(sent[i]->GetComponent<Capturable::CapturableHuman>()->Owner, TeamType::Opponent1);
        EXPECT_EQ(DefenderOf(sent[i])->_destinationBase.get(), outpost.controller);
    }
    EXPECT_EQ(sent[0]->transform()->parent(), nullptr) << "on his way he belongs to no zone";

    // The first soldier needs this time to walk to the outpost at x = 12. His arrival changes
    // several things together: the zone type, whether it can be captured, its floor materials, his
    // parent and his flag.
    Advance(6.0);
    EXPECT_EQ(outpost.controller->GetCurrentZoneType(), ZoneType::Normal) << "rebuilt by the flag carrier";
    EXPECT_TRUE(outpost.capturable->GetCanCapturable());
    EXPECT_FALSE(DefenderOf(sent[0])->CarriesFlag());
    EXPECT_EQ(sent[0]->transform()->parent(), outpost.controller->transform());
    const auto& colors = teams->GetTeamInfoByName(TeamType::Opponent1);
    EXPECT_EQ(outpost.controller->Inside->sharedMaterial(), colors.InsideFloorColorMaterial.get());
    EXPECT_EQ(outpost.controller->DottedLine->sharedMaterial(), colors.DottedFloorColorMaterial.get());
    // This flag belongs to the outpost itself and is not the one the soldier carried.
    EXPECT_TRUE(outpost.opponents->transform()->Find("Flag")->gameObject()->activeSelf());
}

TEST_F(EnemyBaseTest, AFlagCarrierRebuildsOnlyAZoneThatIsStillWreckedAndOnlyOnce) {
    Zone outpost = MakeZone("Outpost", {10.0f, 0.0f, 0.0f}, 1, CapturableItemType::Small);
    outpost.controller->ChangeZone(ZoneType::Destroyed);
    Defender* carrier = DefenderOf(MakeDefender("Carrier", {0.0f, 0.0f, 0.0f}));
    Frames(1);
    // The flag, the destination zone and the walk are given directly, so no base and none of its
    // timers take part.
    carrier->ToggleFlag(true);
    carrier->SetDestinationBase(outpost.controller);
    carrier->MoveWithNavmesh(outpost.opponents->EngagementItemsPositions[0]);
    int rebuilt = 0;
    ZoneType last = outpost.controller->GetCurrentZoneType();
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Frames(1);
        // Changes of type are counted, not frames, and only a change to Normal adds one. A zone
        // that stays Normal for hundreds of frames still counts once.
        if (outpost.controller->GetCurrentZoneType() != last) {
            last = outpost.controller->GetCurrentZoneType();
            rebuilt += last == ZoneType::Normal ? 1 : 0;
        }
        // By frame 420 he has long arrived. Setting last along with the zone keeps this change out
        // of the count, while a second rebuild in the 59 remaining frames would raise it to 2.
        if (frame == 7 * 60) {
            outpost.controller->ChangeZone(ZoneType::Destroyed); // wrecked again while he stands there
            last = ZoneType::Destroyed;
        }
    }
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(outpost.controller->GetCurrentZoneType(), ZoneType::Destroyed) << "his flag is spent";

    Defender* late = DefenderOf(MakeDefender("Late", {10.0f, 0.0f, 3.0f}));
    Frames(1);
    outpost.controller->ChangeZone(ZoneType::Normal);
    late->ToggleFlag(true);
    late->SetDestinationBase(outpost.controller);
    // Called directly, without a walk, to test the condition on the zone alone: it is Normal
    // already, so the flag must not be used up.
    late->ReconstructBaseWithFlag();
    EXPECT_TRUE(late->CarriesFlag()) << "a zone no longer wrecked leaves the flag carried";
}

TEST_F(EnemyBaseTest, ADefenderKilledCarryingAFlagDropsMedalsLosesTheFlagAndIsGoneTwelveSecondsLater) {
    engine::GameObject* medal = engine::GameObject::Create("Medal");
    medal->AddComponent<Capturable::StarMedalMoney>();
    MakePool({{"Silver", medal}}, 4, 4);
    engine::GameObject* body = MakeDefender("Carrier", {});
    Defender* carrier = DefenderOf(body);
    carrier->MedalType = MedalType::Silver;
    carrier->medalCount = 3;
    Frames(1);
    carrier->ToggleFlag(true);
    // These references turn false once their object is destroyed, which a raw pointer could not
    // show.
    const engine::Ref<engine::GameObject> flag = carrier->Flag->gameObject();
    const engine::Ref<engine::GameObject> ref = body;

    carrier->Die();
    EXPECT_TRUE(carrier->IsInState(HumanState::Die));
    // The body is taken out of collision, physics and navigation at once, although the object
    // itself stays for another twelve seconds.
    EXPECT_FALSE(body->GetComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(body->GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_FALSE(body->GetComponent<engine::NavMeshAgent>()->enabled());
    Advance(0.5);
    int medals = 0;
    for (auto* spawned : engine::FindObjectsOfType<Capturable::StarMedalMoney>()) {
        // The template lives in the scene and the pool keeps spare copies, so only active medals
        // other than the template count. The pool stocks four, so a result of 3 comes from
        // medalCount and not from the stock.
        medals += spawned->gameObject()->activeInHierarchy() && spawned->gameObject() != medal ? 1 : 0;
    }
    EXPECT_EQ(medals, 3);
    EXPECT_TRUE(flag);
    // 0.5 + 2.7 = 3.2 s after death, just past the flag's three seconds.
    Advance(2.7);
    EXPECT_FALSE(flag) << "the fallen flag is destroyed 3 s later";

    // The body still exists at 3.2 s, so the pointer to the carrier can be used here.
    carrier->SetTarget(HealthOf(MakeOpponent("Late", {1.0f, 0.0f, 0.0f})));
    EXPECT_EQ(carrier->GetTarget().get(), nullptr) << "the dead ignore offers";
    // 3.2 + 8.6 = 11.8 s, still short of twelve. The next half second makes 12.3 s and passes it.
    Advance(8.6);
    EXPECT_TRUE(ref);
    Advance(0.5);
    EXPECT_FALSE(ref);
}

TEST_F(EnemyBaseTest, ADefenderPrefersTheSquadsSoldiersAndReturnsToTheCommanderOnlyWhenFree) {
    Defender* defender = DefenderOf(MakeDefender("Defender", {}));
    // The commander and the soldier both stand 3 units away, so distance cannot explain which one
    // is preferred.
    Health* commander = HealthOf(MakeOpponent("Commander", {0.0f, 0.0f, 3.0f}, true));
    Health* soldier = HealthOf(MakeOpponent("Soldier", {3.0f, 0.0f, 0.0f}));
    Frames(1);
    defender->SetTarget(commander);
    EXPECT_EQ(defender->GetTarget().get(), commander);
    defender->SetTarget(soldier);
    EXPECT_EQ(defender->GetTarget().get(), soldier);
    defender->SetTarget(commander);
    EXPECT_EQ(defender->GetTarget().get(), soldier) << "a living soldier keeps his fire";
    // The hit kills the soldier while he is still the held target. That alone frees the defender
    // to accept the commander at the next offer.
    soldier->GetHit(1000.0f);
    defender->SetTarget(commander);
    EXPECT_EQ(defender->GetTarget().get(), commander);
    defender->SetTarget(nullptr);
    EXPECT_EQ(defender->GetTarget().get(), nullptr);
    EXPECT_TRUE(defender->IsInState(HumanState::Idle));
}

TEST_F(EnemyBaseTest, APlayerBaseReplacesEachFallenDefenderExactlyOnce) {
    using Humans::Player::BaseArea::PlayerBaseAreaFightingController;
    // The parent is set before the component is added. Both parents are inactive at that time, so
    // the fields are filled before the defender can run, and the template stays inactive because
    // its holder is never switched on.
    auto makeDefender = [this](engine::GameObject* parent) {
        engine::GameObject* body =
            MakeCharacter("PlayerDefender", {}, Managers::LayerTagManager::Instance().PlayerLayerIndex());
        body->transform()->SetParent(parent->transform(), true);
        auto* defender = body->AddComponent<PlayerBaseAreaFightingController>();
        defender->_modelTransform = body->transform()->GetChild(0);
        defender->playerAnimatorController =
            body->GetComponentInChildren<Humans::PlayerAnimatorController>(true);
        return body;
    };
    engine::GameObject* holder = engine::GameObject::CreateInactive("Templates", nullptr);
    engine::GameObject* baseObject = engine::GameObject::CreateInactive("PlayerBase", nullptr);
    engine::GameObject* spawn = engine::GameObject::Create("Spawn");
    spawn->transform()->SetPosition({2.0f, 0.0f, 0.0f});
    auto* controller = baseObject->AddComponent<PlayerBaseController>();
    controller->SoldierTemplate = makeDefender(holder);
    controller->_spawnPosition = spawn;
    engine::GameObject* first = makeDefender(baseObject);
    // The defender already standing in the base is entered by hand, which makes slot 0 the one to
    // be refilled.
    controller->SpawnedSoldiers = {HealthOf(first)};
    baseObject->SetActive(true);
    Frames(1);

    HealthOf(first)->GetHit(1000.0f);
    first->GetComponent<PlayerBaseAreaFightingController>()->Die();
    // Half a second is enough here, unlike the ten seconds an enemy base takes to its first check.
    Advance(0.5);
    Health* replacement = controller->SpawnedSoldiers[0].get();
    ASSERT_NE(replacement, HealthOf(first));
    EXPECT_EQ(replacement->transform()->parent(), baseObject->transform());
    // The spawn point is at x = 2, and the tolerance leaves room for movement since he appeared.
    EXPECT_NEAR(replacement->transform()->position().x, 2.0f, 0.5f);
    EXPECT_EQ(baseObject->GetComponentsInChildren<PlayerBaseAreaFightingController>().size(), 1u)
        << "the dead one left the base and no second copy was made";
    EXPECT_FALSE(first->GetComponent<engine::Collider>()->enabled());
}

TEST_F(EnemyBaseTest, APlayerBaseDefenderTurnsBackAndIdlesWhenOfferedNothing) {
    using Humans::Player::BaseArea::PlayerBaseAreaFightingController;
    engine::GameObject* body =
        MakeCharacter("PlayerDefender", {}, Managers::LayerTagManager::Instance().PlayerLayerIndex());
    auto* defender = body->AddComponent<PlayerBaseAreaFightingController>();
    defender->_modelTransform = body->transform()->GetChild(0);
    defender->playerAnimatorController = body->GetComponentInChildren<Humans::PlayerAnimatorController>(true);
    Health* enemy = HealthOf(MakeDefender("Enemy", {4.0f, 0.0f, 0.0f}));
    Frames(1);
    defender->SetTarget(enemy);
    Advance(1.0);
    // Two turns are checked apart. The body faces the enemy along +x, with 0.95 allowing about 18
    // degrees, while the model inside it is turned a further 40 degrees relative to the body.
    EXPECT_GT(engine::Vector3::Dot(body->transform()->forward(), {1.0f, 0.0f, 0.0f}), 0.95f);
    EXPECT_NEAR(defender->_modelTransform->localEulerAngles().y, 40.0f, 0.5f);
    defender->SetTarget(nullptr);
    // Half a second without a target must bring the model's own turn back to zero.
    Advance(0.5);
    EXPECT_NEAR(defender->_modelTransform->localEulerAngles().y, 0.0f, 0.5f);
    EXPECT_EQ(defender->GetTarget().get(), nullptr);
}

} // namespace
} // namespace game_tests
