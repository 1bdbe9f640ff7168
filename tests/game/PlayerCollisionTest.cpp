/*
 * Exercises what a player-side body does on contact: it offers enemies to its fighter, closes
 * rings in the squad chain, and picks up medals under a carrying limit. Collision and trigger
 * handlers are called directly with hand-built contacts, so those results need no physics step,
 * while targeting and the tweens advance with frames. Three fixtures build the scenes: enemies
 * around one body, a commander with six soldiers and two capturable zones, and a commander with
 * his label canvas.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/IHaptics.h"
#include "engine/scene/Layers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "Assets/Game/Scripts/BaseClasses/GroupControllerBase.h"
#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/FeedbackController.h"
#include "Assets/Game/Scripts/Humans/CaptureController.h"
#include "Assets/Game/Scripts/Humans/GroupMember.h"
#include "Assets/Game/Scripts/Humans/ICaptureTerritory.h"
#include "Assets/Game/Scripts/Humans/Player/PlayerManCollision.h"
#include "Assets/Game/Scripts/Humans/TeamCommander.h"
#include "Assets/Game/Scripts/Managers/LayerTagManager.h"
#include "Assets/Game/Scripts/NotEnoughCash.h"
#include "Assets/Game/Scripts/UI/PlayerCanvas.h"

#include "tests/game/EconomyFixture.h"
#include "tests/game/ZoneFixture.h"

namespace game_tests {
namespace {

using Assets::Game::Scripts::Capturable::Health;
using Assets::Game::Scripts::Humans::CaptureController;
using Assets::Game::Scripts::Humans::GroupMember;
using Assets::Game::Scripts::Humans::ICaptureTerritory;
using Assets::Game::Scripts::Humans::TeamCommander;
using Assets::Game::Scripts::Humans::Player::PlayerManCollision;
using Assets::Game::Scripts::Managers::LayerTagManager;
using Assets::Game::Scripts::UI::PlayerCanvas;

constexpr int kCapturableLayer = 20;

const LayerTagManager& Layers() {
    return LayerTagManager::Instance();
}

// Records every target it is offered.
class FakeFighter : public engine::Behaviour, public Assets::Game::Scripts::Interfaces::IFightingTarget {
public:
    std::vector<Health*> offers;

    // Null offers are stored as well, so an empty list means that nobody called, while a last
    // entry of null means that the target was dropped.
    void SetTarget(engine::Ref<Health> target) override { offers.push_back(target.get()); }
    engine::Ref<Health> GetTarget() override { return offers.empty() ? nullptr : offers.back(); }
};

// Counts the members in the inherited list and nothing else, so the commander, who is not added to
// it, does not raise the count.
class ListSquad : public Assets::Game::Scripts::BaseClasses::GroupControllerBase {
public:
    std::int32_t GetGroupMemberCount() override { return static_cast<std::int32_t>(groupMembers.size()); }
};

class FakeTerritory : public engine::Behaviour, public ICaptureTerritory {
public:
    engine::Material* GetNeutralDottedFloorColorMaterial() override { return nullptr; }
    engine::Material* GetNeutralInsideFloorColorMaterial() override { return nullptr; }
    void HandOverStartingTilesToPlayer(TeamType) override {}
};

// A sensing body: squad membership first, so that the sensing component finds it when created.
PlayerManCollision* MakeSenses(engine::GameObject* body, bool inSquad = true) {
    if (inSquad) {
        body->AddComponent<GroupMember>();
    }
    body->AddComponent<FakeFighter>();
    return body->AddComponent<PlayerManCollision>();
}

engine::Collision TouchOf(engine::GameObject* other) {
    engine::Collision contact;
    contact.gameObject = other;
    contact.transform = other->transform();
    return contact;
}

// Enemies around a sensing body at the origin; the query lists them in creation order.
class PlayerTargetingTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        senses = MakeSenses(engine::GameObject::Create("Soldier"), false);
        senses->EnemyLayerMask = engine::LayerMask::Of(Layers().EnemyLayerIndex());
        senses->_fightingDistance = 10.0f;
        fighter = senses->GetComponent<FakeFighter>();
    }

    // A negative layer stands for the enemy layer, which is looked up at run time. Dead enemies
    // get their Health first and then a fatal hit, so they keep the component and differ from
    // enemies without one.
    engine::GameObject* MakeEnemy(engine::Vector3 position, bool withHealth = true, bool alive = true,
                                  int layer = -1) {
        engine::GameObject* enemy = engine::GameObject::Create("Enemy");
        enemy->SetLayer(layer < 0 ? Layers().EnemyLayerIndex() : layer);
        enemy->transform()->SetPosition(position);
        enemy->AddComponent<engine::SphereCollider>();
        if (withHealth) {
            auto* health = enemy->AddComponent<Health>();
            if (!alive) {
                health->GetHit(Health::kFatalHitValue);
            }
        }
        return enemy;
    }

    Health* LastOffer() {
        // Emptying the list first ties the result to this one frame. A null result is ambiguous on
        // its own, so the expectation fails when no offer was made and passes when null was
        // offered.
        fighter->offers.clear();
        Frames(1);
        EXPECT_FALSE(fighter->offers.empty());
        return fighter->offers.empty() ? nullptr : fighter->offers.back();
    }

    PlayerManCollision* senses = nullptr;
    FakeFighter* fighter = nullptr;
};

TEST_F(PlayerTargetingTest, OffersTheFirstLivingEnemyInRangeEveryFrame) {
    MakeEnemy({1, 0, 0}, false);                                   // no Health
    MakeEnemy({2, 0, 0}, true, false);                             // dead
    MakeEnemy({3, 0, 0}, true, true, Layers().PlayerLayerIndex()); // not an enemy layer
    engine::GameObject* first = MakeEnemy({8, 0, 0});
    engine::GameObject* second = MakeEnemy({4, 0, 0}); // nearer, but listed later
    MakeEnemy({30, 0, 0});                             // out of range

    // Of the two valid enemies, 8 and 4 units away, the earlier one wins: the choice follows the
    // query's order and not the distance. The second call shows that the same target is offered
    // again on the next frame.
    EXPECT_EQ(LastOffer(), first->GetComponent<Health>());
    EXPECT_EQ(LastOffer(), first->GetComponent<Health>());

    first->GetComponent<Health>()->GetHit(Health::kFatalHitValue);
    EXPECT_EQ(LastOffer(), second->GetComponent<Health>());

    second->GetComponent<Health>()->GetHit(Health::kFatalHitValue);
    EXPECT_EQ(LastOffer(), nullptr);
}

TEST_F(PlayerTargetingTest, OnlyLeavingAnEnvironmentVolumeDropsTheTargetAndRaisesTheNotification) {
    int raised = 0;
    senses->FreezeAllEvent.AddListener([&raised] { ++raised; });
    engine::GameObject* volume = engine::GameObject::Create("EnemyArea");
    auto* trigger = volume->AddComponent<engine::SphereCollider>();

    // No frame runs in this test, so the offers come from the exit handler alone. The same volume
    // is used twice and just its layer changes, which makes the layer the deciding difference.
    volume->SetLayer(Layers().EnemyLayerIndex());
    senses->OnTriggerExit(*trigger);
    EXPECT_TRUE(fighter->offers.empty());
    EXPECT_EQ(raised, 0);

    volume->SetLayer(Layers().EnvironmentLayerIndex());
    senses->OnTriggerExit(*trigger);
    EXPECT_EQ(fighter->offers, std::vector<Health*>{nullptr});
    EXPECT_EQ(raised, 1);
}

// A commander whose body is not in his own squad list, with the capture controller on his object,
// and soldiers 0 … 5 whose members 1 … 4 stand on the square (0,0)–(10,10).
class PlayerRingTest : public ZoneFixture {
protected:
    void SetUp() override {
        ZoneFixture::SetUp();
        engine::GameObject::Create("Teams")->AddComponent<FakeTerritory>();
        commanderBody = engine::GameObject::Create("Commander");
        commanderBody->SetLayer(Layers().PlayerLayerIndex());
        squad = commanderBody->AddComponent<ListSquad>();
        PlayerManCollision* senses = MakeSenses(commanderBody);
        // Soldiers join through AddGroupMember below; the commander must stay out of the list, so
        // his membership is tied to the group by hand.
        senses->_groupMember->AttachedGroup = commanderBody->transform();
        auto* team = commanderBody->AddComponent<TeamCommander>();
        team->_team = TeamType::Player;
        auto* capture = commanderBody->AddComponent<CaptureController>();
        capture->teamCommander = team;
        capture->groupControllerBase = squad;
        capture->capturableItemLayerMask = engine::LayerMask::Of(kCapturableLayer);
        capture->radius = 12.0f;

        for (const engine::Vector3 point :
             {engine::Vector3{-10, 0, 0}, engine::Vector3{0, 0, 0}, engine::Vector3{10, 0, 0},
              engine::Vector3{10, 0, 10}, engine::Vector3{0, 0, 10}, engine::Vector3{-5, 0, 20}}) {
            engine::GameObject* body = engine::GameObject::Create("Soldier");
            body->SetLayer(Layers().ManPointLayerIndex());
            body->transform()->SetPosition(point);
            squad->AddGroupMember(MakeSenses(body)->_groupMember.get());
        }
        // (5, 5) is inside either ring. For (-3, 3) the closing edge decides: from (-5, 20) to (0,
        // 0) it passes x = -0.75 at z = 3, leaving the zone outside; from (-5, 20) to (-10, 0) it
        // passes x = -9.25 and the zone is inside.
        inSquare = MakeCapturable({5, 0, 5});
        outsideSquare = MakeCapturable({-3, 0, 3}); // inside the ring that member 0 would add
    }

    FakeZone* MakeCapturable(engine::Vector3 position) {
        auto* zone = engine::GameObject::Create("Capturable")->AddComponent<FakeZone>();
        zone->transform()->SetPosition(position);
        zone->gameObject()->SetLayer(kCapturableLayer);
        zone->gameObject()->AddComponent<engine::SphereCollider>()->isTrigger = true;
        return zone;
    }

    engine::GameObject* Body(std::size_t index) const { return squad->groupMembers[index]->gameObject(); }
    static void Touch(engine::GameObject* body, engine::GameObject* other) {
        body->GetComponent<PlayerManCollision>()->OnCollisionEnter(TouchOf(other));
    }

    engine::GameObject* commanderBody = nullptr;
    ListSquad* squad = nullptr;
    FakeZone* inSquare = nullptr;
    FakeZone* outsideSquare = nullptr;
};

TEST_F(PlayerRingTest, TouchingAMemberFurtherDownTheChainClosesTheRingBetweenThem) {
    // Soldiers 1 and 5 are not neighbours, so the stretch of the chain from 1 onwards becomes the
    // ring and soldier 0 stays out of it. Comparing the whole vector also proves that the zone was
    // captured exactly once.
    Touch(Body(1), Body(5));

    EXPECT_EQ(inSquare->capturedWith, std::vector<TeamType>{TeamType::Player});
    EXPECT_TRUE(outsideSquare->Untouched());
}

TEST_F(PlayerRingTest, TheCommandersBodyClosesTheWholeChain) {
    // The commander stands before soldier 0 in the chain without being in the list, so the last
    // soldier touching him takes in the whole squad. That moves the closing edge to the left of
    // (-3, 3), and both zones are captured.
    Touch(Body(5), commanderBody);

    EXPECT_EQ(inSquare->capturedWith, std::vector<TeamType>{TeamType::Player});
    EXPECT_EQ(outsideSquare->capturedWith, std::vector<TeamType>{TeamType::Player});
}

TEST_F(PlayerRingTest, TouchingASoldiersManPointClosesTheRingWithThatSoldier) {
    engine::GameObject* point = engine::GameObject::Create("ManPoint");
    point->SetLayer(Layers().ManPointLayerIndex());
    // The touched object is a child with the right layer but no squad membership of its own, so
    // the member has to be found by way of the body it belongs to, which the contact names through
    // its rigidbody and transform.
    point->transform()->SetParent(Body(5)->transform(), false);
    engine::Collision contact = TouchOf(point);
    contact.rigidbody = Body(5)->AddComponent<engine::Rigidbody>();
    contact.transform = Body(5)->transform();

    Body(1)->GetComponent<PlayerManCollision>()->OnCollisionEnter(contact);

    EXPECT_EQ(inSquare->capturedWith, std::vector<TeamType>{TeamType::Player});
}

TEST_F(PlayerRingTest, TouchesThatCloseNoRingCaptureNothing) {
    engine::GameObject* stranger = engine::GameObject::Create("Stranger"); // no squad membership
    stranger->SetLayer(Layers().ManPointLayerIndex());
    engine::GameObject* loner = engine::GameObject::Create("Loner"); // a member of no squad
    loner->SetLayer(Layers().ManPointLayerIndex());
    MakeSenses(loner);
    struct Case {
        const char* name;
        engine::GameObject* body;
        engine::GameObject* other;
        int otherLayer;
    };
    // Each row breaks one condition of a closing touch and keeps the others: the two must not be
    // neighbours in the chain, the other body needs the right layer and a membership, and this
    // body must belong to a squad. The commander counts as the neighbour of soldier 0.
    const Case cases[] = {
        {"neighbours", Body(3), Body(4), Layers().ManPointLayerIndex()},
        {"commander and first soldier", commanderBody, Body(0), Layers().ManPointLayerIndex()},
        {"other body on another layer", Body(1), Body(5), Layers().EnemyLayerIndex()},
        {"other body without membership", Body(1), stranger, Layers().ManPointLayerIndex()},
        {"this body in no squad", loner, Body(5), Layers().ManPointLayerIndex()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Body(5) is on the enemy layer in one row and on the man point layer in another, so its
        // own layer is put back after the touch. The zones are not reset: a capture in one row
        // would fail the later rows too.
        const int layer = c.other->layer();
        c.other->SetLayer(c.otherLayer);
        Touch(c.body, c.other);
        c.other->SetLayer(layer);
        EXPECT_TRUE(inSquare->Untouched());
        EXPECT_TRUE(outsideSquare->Untouched());
    }
}

// The commander with his senses and the capacity label over his head; capacity 10, medals weigh
// 1 / 2 / 3.
class MedalPickUpTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        MakeEconomy(10.0f);
        senses = commander->gameObject()->AddComponent<PlayerManCollision>();
        engine::GameObject* canvasObject = engine::GameObject::Create("PlayerCanvas");
        canvas = canvasObject->AddComponent<PlayerCanvas>();
        // Labels are wired before the frame below, since the first test expects 0/10 without
        // asking for a refresh. The full label starts hidden, so a visible one later was switched
        // on by the canvas.
        canvas->_capacityText = MakeLabel("Capacity", canvasObject);
        canvas->_fullText = MakeLabel("Full", canvasObject);
        canvas->_fullText->gameObject()->SetActive(false);
        Frames(1);
    }

    static engine::Text* MakeLabel(const char* name, engine::GameObject* parent) {
        engine::GameObject* label = engine::GameObject::Create(name);
        label->transform()->SetParent(parent->transform(), false);
        return label->AddComponent<engine::Text>();
    }

    Medal* DroppedMedal(MedalType type) const {
        Medal* medal = TakeMedal(type);
        medal->gameObject()->SetLayer(Layers().CollectableLayerIndex());
        medal->gameObject()->AddComponent<engine::SphereCollider>()->isTrigger = true;
        return medal;
    }

    void Enter(Medal* medal) const { senses->OnTriggerEnter(*medal->GetComponent<engine::SphereCollider>()); }

    bool FullShown() const { return canvas->_fullText->gameObject()->activeSelf(); }

    PlayerManCollision* senses = nullptr;
    PlayerCanvas* canvas = nullptr;
};

TEST_F(MedalPickUpTest, LabelShowsTheLoadOverTheCapacity) {
    EXPECT_EQ(canvas->_capacityText->text(), "0/10");
    // Four gold medals at weight 3 give the load of 12. Counters and capacity are written
    // directly, so each row asks for a refresh before reading the label. Whole capacities appear
    // without decimals, and 12.5 keeps its fraction.
    money->GoldMedalCount = 4;
    struct Case {
        float capacity;
        const char* label;
    };
    for (const Case c : {Case{20.0f, "12/20"}, Case{12.5f, "12/12.5"}, Case{100000.0f, "12/100000"}}) {
        carry->Levels[0].CurrentValue = c.capacity;
        canvas->FetchCapacityText();
        EXPECT_EQ(canvas->_capacityText->text(), c.label);
    }
}

TEST_F(MedalPickUpTest, MedalIsTakenOnlyWithinTheCapacityAndTheLabelSaysWhenFull) {
    struct Case {
        MedalType type;
        bool taken;
        const char* label;
        bool full;
    };
    // Starting from load 8 of 10, gold would give 11 and is refused, silver gives exactly 10 and
    // is taken, bronze gives 9. Full is therefore shown in two cases, after a refusal and on
    // reaching the limit, and silver brings both the pick-up shake and the full warning.
    const Case cases[] = {
        {MedalType::Gold, false, "8/10", true},
        {MedalType::Silver, true, "10/10", true},
        {MedalType::Bronze, true, "9/10", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        // Scene and counters outlive a row, so what a row checks is put back first: the load (2 x
        // 3 + 2 x 1), the full label and the haptics record.
        money->GoldMedalCount = 2;
        money->SilverMedalCount = 0;
        money->BronzeMedalCount = 2; // load 8
        canvas->ToggleFullText(false);
        haptics->ClearPlayed();
        Medal* medal = DroppedMedal(c.type);

        Enter(medal);

        EXPECT_EQ(medal->HasCollected, c.taken);
        EXPECT_EQ(money->GetPlayerCurrentCapacity(), c.taken ? 8 + medal->GetMedalEqualsXCapacity() : 8);
        EXPECT_EQ(haptics->played().size(), c.taken ? 1u : 0u);
        EXPECT_EQ(canvas->_shakeTween.IsActive(), c.taken);
        EXPECT_EQ(canvas->_noMoneyTween.IsActive(), c.full);
        EXPECT_EQ(canvas->_capacityText->text(), c.label);
        EXPECT_EQ(FullShown(), c.full);
        // Running tweens would otherwise carry over, and the next row would find a shake or a
        // flash that its own medal did not start.
        engine::Tweens::KillAll();
    }
}

TEST_F(MedalPickUpTest, CollectedOrConvertingMedalIsIgnoredWithoutFeedback) {
    Medal* collected = DroppedMedal(MedalType::Bronze);
    collected->HasCollected = true;
    Medal* converting = DroppedMedal(MedalType::Bronze);
    converting->CanCollide = false;
    // A marker text that no load could produce: if either medal refreshed the label, it would be
    // overwritten even with unchanged numbers.
    canvas->_capacityText->SetText("untouched");

    Enter(collected);
    Enter(converting);

    EXPECT_EQ(money->GetPlayerCurrentCapacity(), 0);
    EXPECT_EQ(canvas->_capacityText->text(), "untouched");
    EXPECT_FALSE(canvas->_shakeTween.IsActive());
    EXPECT_FALSE(FullShown());
    EXPECT_TRUE(haptics->played().empty());
}

TEST_F(MedalPickUpTest, EffectsAreNotRestartedWhileTheyRunAndLeaveTheLabelAsItWas) {
    canvas->ShakeEffect();
    const engine::TweenHandle shake = canvas->_shakeTween;
    canvas->ShakeEffect();
    EXPECT_EQ(canvas->_shakeTween, shake);

    canvas->NotEnoughMoneyEffect();
    const engine::TweenHandle flash = canvas->_noMoneyTween;
    // Hiding the label in between separates two results of the second call: the running flash is
    // kept, yet the label is shown again.
    canvas->ToggleFullText(false);
    canvas->NotEnoughMoneyEffect();
    EXPECT_EQ(canvas->_noMoneyTween, flash);
    EXPECT_TRUE(FullShown());

    Frames(3);
    EXPECT_LT(canvas->_capacityText->color().g, 1.0f); // turning red
    // 43 frames in all outlast both tweens. Scale and colour must end exactly where they began, or
    // repeated effects would leave the label distorted or tinted.
    Frames(40);
    EXPECT_FALSE(canvas->_shakeTween.IsActive());
    EXPECT_FALSE(canvas->_noMoneyTween.IsActive());
    EXPECT_EQ(canvas->_capacityText->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(canvas->_capacityText->color(), engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

TEST_F(MedalPickUpTest, NotEnoughMoneyPopUpRisesOnTheCanvasAndRemovesItself) {
    engine::GameObject* hud = engine::GameObject::Create("Display");
    engine::GameObject* popUp = engine::GameObject::Create("NotEnoughCash");
    // An inactive template keeps the pop-up from rising and removing itself before it is used; its
    // copy has to be switched on below before it can run.
    popUp->SetActive(false);
    auto* cash = popUp->AddComponent<NotEnoughCash>();
    cash->NotEnoughCashImage = popUp->AddComponent<engine::Image>();
    auto* feedback = engine::GameObject::Create("Feedback")->AddComponent<FeedbackController>();
    feedback->CanvasTransform = hud->transform();
    feedback->NotEnoughMoneyFeedbackTemplate = popUp;

    FeedbackController::Instance->NotEnoughMoneyFeedback();
    ASSERT_EQ(hud->transform()->childCount(), 1);
    engine::Transform* shown = hud->transform()->GetChild(0);
    shown->gameObject()->SetActive(true);
    // The checked reference turns false once the object is destroyed, which the raw transform
    // pointer cannot tell; after the last frames only this reference may be used.
    const engine::Ref<engine::GameObject> spawned = shown->gameObject();
    Frames(60);
    ASSERT_TRUE(spawned);
    EXPECT_GT(shown->localPosition().y, 100.0f);
    Frames(100);
    EXPECT_FALSE(spawned);
}

} // namespace
} // namespace game_tests
