/*
 * Follows a bullet from the shot to its return to the object pool, and checks the damage it does
 * on the way. SetUp builds a pool of bullets and hit effects, a muzzle and a rifle; a test then
 * either fires the rifle or takes a bullet out and calls its methods directly. The pool's stored
 * lists are the main evidence: a bullet in flight is missing from its list, and is back there
 * after a hit, a timeout or the loss of its target. Frames moves the simulation on between these
 * checks.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/Fighting/BulletScript.h"
#include "Assets/Game/Scripts/Fighting/HitParticle.h"
#include "Assets/Game/Scripts/Fighting/WeaponRifle.h"

#include "tests/game/CombatFixture.h"

namespace {

using namespace Assets::Game::Scripts;
using Capturable::Health;
using engine::Vector3;
using Fighting::BulletScript;
using Fighting::HitParticle;
using Fighting::WeaponRifle;

// MakeEnemy puts enemies on this layer and the bullets' masks are built from it; the two must
// agree or a bullet's ray passes the enemy by.
constexpr int kEnemyLayer = 11;

class WeaponTest : public game_tests::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        engine::GameObject* bullet = engine::GameObject::Create("Bullet");
        // Both prototypes are switched off before they get their components, so that neither acts
        // as a live bullet or effect in the scene.
        bullet->SetActive(false);
        bullet->AddComponent<BulletScript>();
        engine::GameObject* effect = engine::GameObject::Create("BulletHit");
        effect->SetActive(false);
        auto* particles = effect->AddComponent<engine::ParticleSystem>();
        // The effect neither starts by itself nor loops, so it can run to its end after a hit.
        particles->main.playOnAwake = false;
        particles->main.looping = false;
        effect->AddComponent<HitParticle>()->hitParticle = particles;
        // The tests count on ten stored objects per key: 9 means one is out, 10 means all are
        // home.
        pool = MakePool({{"Bullet", bullet}, {"BulletHit", effect}}, 10, 10);

        engine::GameObject* muzzleObject = engine::GameObject::Create("Muzzle");
        muzzleObject->transform()->SetPosition({0, 1.5f, 0});
        muzzle = muzzleObject->transform();
        weapon = engine::GameObject::Create("Rifle")->AddComponent<WeaponRifle>();
        weapon->gunPower = 25.0f;
    }

    Health* MakeEnemy(const Vector3& position) {
        engine::GameObject* enemy = engine::GameObject::Create("Enemy");
        enemy->SetLayer(kEnemyLayer);
        enemy->transform()->SetPosition(position);
        // The box is 4 high and centred on the enemy, so it spans -2 to 2 and covers the muzzle's
        // height of 1.5.
        enemy->AddComponent<engine::BoxCollider>()->size = {1, 4, 1};
        auto* health = enemy->AddComponent<Health>();
        health->currentHealth = health->maxHealth = 100.0f;
        // Passes the new position to physics at once, so a ray cast before the next frame can
        // already hit this enemy.
        engine::Physics::SyncTransforms();
        return health;
    }
    // Returns the pool's own list by reference, so every call sees its current state. The key must
    // be one registered in SetUp, because the search result is dereferenced straight away.
    const std::vector<engine::Ref<engine::GameObject>>& Stored(const char* key) const {
        return std::ranges::find(pool->poolLists, std::string(key),
                                 &Managers::ObjectPooling::PoolObjects::key)
            ->poolList;
    }
    // Looks for this very object, not just for one of its kind, so a test can tell that the bullet
    // it fired came back.
    bool InPool(const char* key, engine::GameObject* object) const {
        return std::ranges::find(Stored(key), object) != Stored(key).end();
    }
    // The one bullet in flight, or null.
    static BulletScript* Flying() {
        // Takes the first tagged object that carries a BulletScript, so the answer is only
        // meaningful while a single bullet is out.
        for (engine::GameObject* candidate : engine::GameObject::FindGameObjectsWithTag("Untagged")) {
            if (auto* bullet = candidate->GetComponent<BulletScript>()) {
                return bullet;
            }
        }
        return nullptr;
    }

    Managers::ObjectPooling* pool = nullptr;
    engine::Transform* muzzle = nullptr;
    WeaponRifle* weapon = nullptr;
};

TEST_F(WeaponTest, LooksThreeStepsAheadAndMovesOneStep) {
    struct Case {
        float obstacleDistance;
        bool seen;
    };
    // One step is 0.6, so three steps reach 1.8: an obstacle at 1.75 is seen and one at 1.85 is
    // not.
    const Case cases[] = {{1.75f, true}, {1.85f, false}};
    for (const Case& c : cases) {
        engine::GameObject* bulletObject = pool->GetObjectFromPool("Bullet");
        bulletObject->transform()->SetParent(nullptr);
        bulletObject->transform()->SetPosition({0, 0, 0});
        auto* bullet = bulletObject->GetComponent<BulletScript>();
        bullet->ammoDirection = {0, 0, 1};
        bullet->bulletInteractionLayerMask = engine::LayerMask::Of(kEnemyLayer);
        // The box is 1 deep, so adding half of that puts its near face, not its centre, at the
        // tested distance.
        Health* obstacle = MakeEnemy({0, 0, c.obstacleDistance + 0.5f});

        EXPECT_EQ(bullet->IsRaycastInteractedWithTarget(), c.seen) << c.obstacleDistance;
        bullet->MoveBullet();
        EXPECT_EQ(bulletObject->transform()->position(), Vector3(0, 0, 0.6f));
        // Removed at once, or the obstacle at 1.75 would still be in the way when the second case
        // expects a free path.
        obstacle->gameObject()->DestroyImmediate();
    }
}

TEST_F(WeaponTest, AHitDamagesOnceAndSendsTheBulletHome) {
    Health* enemy = MakeEnemy({0, 0, 6});
    weapon->FireBullet(GunType::Rifle, muzzle, enemy->transform(), HumanType::Player,
                       engine::LayerMask::Of(kEnemyLayer));
    ASSERT_EQ(Stored("Bullet").size(), 9u);
    ASSERT_NE(Flying(), nullptr);
    // Bullet and effect are remembered before the frames run, because Flying can't be used to find
    // them once the bullet is home.
    engine::GameObject* bullet = Flying()->gameObject();
    engine::ParticleSystem* effect = Flying()->ExplodeParticle.get();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform()->parent(), bullet->transform());

    Frames(60);
    // 100 - 25 = 75 means exactly one hit; a second one would leave 50.
    EXPECT_FLOAT_EQ(enemy->currentHealth, 75.0f);
    EXPECT_TRUE(InPool("Bullet", bullet));
    EXPECT_EQ(effect->transform()->parent(), nullptr) << "the effect finishes on its own at the hit";
}

TEST_F(WeaponTest, OneBulletDamagesOnlyTheFirstItTouches) {
    Health* first = MakeEnemy({0, 0, 6});
    Health* second = MakeEnemy({3, 0, 6});
    engine::GameObject* bulletObject = pool->GetObjectFromPool("Bullet");
    auto* bullet = bulletObject->GetComponent<BulletScript>();
    bullet->SetInitialValues(first->transform(), 30.0f, engine::LayerMask::Of(kEnemyLayer), HumanType::Enemy);
    bullet->TouchAndDestroy(first->transform());
    // The second touch must do nothing, since the bullet has already spent its hit on the first
    // enemy: 100 - 30 = 70 there, and a full 100 here.
    bullet->TouchAndDestroy(second->transform());
    EXPECT_FLOAT_EQ(first->currentHealth, 70.0f);
    EXPECT_FLOAT_EQ(second->currentHealth, 100.0f);
}

TEST_F(WeaponTest, ABulletThatHitsNothingTimesOutClearedAndTakesItsEffectHome) {
    Health* enemy = MakeEnemy({0, 0, 1000});
    // An empty mask matches no layer and the target is 1000 away, so only the time limit can end
    // this flight.
    weapon->FireBullet(GunType::Rifle, muzzle, enemy->transform(), HumanType::Player, engine::LayerMask{0});
    BulletScript* bullet = Flying();
    ASSERT_NE(bullet, nullptr);
    engine::GameObject* effect = bullet->ExplodeParticle->gameObject();

    // The limit is bracketed: after 114 frames the bullet is still out with its direction set, and
    // after 126 it must be back.
    Frames(114);
    EXPECT_FALSE(InPool("Bullet", bullet->gameObject()));
    EXPECT_NE(bullet->ammoDirection, Vector3::zero());
    Frames(12);
    EXPECT_TRUE(InPool("Bullet", bullet->gameObject()));
    // The pool hands the same object out again, so nothing of this flight may remain. A leftover
    // hasHit would stop the next shot from doing damage.
    EXPECT_FALSE(bullet->targetTransform);
    EXPECT_EQ(bullet->ammoDirection, Vector3::zero());
    EXPECT_FALSE(bullet->ExplodeParticle);
    EXPECT_FALSE(bullet->hasHit);
    // Without a hit the effect goes back along with the bullet instead of being left behind to
    // play.
    EXPECT_TRUE(InPool("BulletHit", effect));
    EXPECT_FLOAT_EQ(enemy->currentHealth, 100.0f);
}

TEST_F(WeaponTest, ALostTargetSendsTheBulletHomeAtTheNextStep) {
    Health* enemy = MakeEnemy({0, 0, 50});
    weapon->FireBullet(GunType::Rifle, muzzle, enemy->transform(), HumanType::Player,
                       engine::LayerMask::Of(kEnemyLayer));
    // Three frames are too few to cover the 50 units, so the bullet is surely still out when its
    // target disappears.
    Frames(3);
    ASSERT_EQ(Stored("Bullet").size(), 9u);
    enemy->gameObject()->DestroyImmediate();
    Frames(3);
    EXPECT_EQ(Stored("Bullet").size(), 10u);
}

TEST_F(WeaponTest, AMeleeWeaponNeverFires) {
    Health* enemy = MakeEnemy({0, 0, 6});
    weapon->attackType = AttackType::Melee;
    weapon->FireBullet(GunType::Rifle, muzzle, enemy->transform(), HumanType::Player,
                       engine::LayerMask::Of(kEnemyLayer));
    // Both lists must be full: a melee weapon may not leave even an effect outside the pool.
    EXPECT_EQ(Stored("Bullet").size(), 10u);
    EXPECT_EQ(Stored("BulletHit").size(), 10u);
}

} // namespace
