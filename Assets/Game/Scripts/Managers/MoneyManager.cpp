/*
 * Holds the player's money and carried medals, and shows payments and takings as small images
 * flying from or to the money icon. Each change of the amount made here ends in UpdateMoneyText,
 * which raises MoneyAmountChanged for its listeners. The animated operations convert world
 * positions to the icon's local space, borrow an image from the pool, tween it and give it back on
 * completion. While StackMoneyToBack is set, collected money objects go on the back instead. Awake
 * publishes Instance; Start sets the amount, camera and player that the flights rely on.
 */
#include "Assets/Game/Scripts/Managers/MoneyManager.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/Tween.h"

#include "Assets/Game/Scripts/Managers/LayerTagManager.h"
#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundManager.h"

using GameSound = ::Assets::Game::Scripts::Managers::SoundManager::Scripts::SoundManager;

namespace Assets::Game::Scripts::Managers {

void MoneyManager::AddMoney(std::int32_t Amount) {
    moneyAmount += Amount;
    UpdateMoneyText();
}

void MoneyManager::RemoveMoney(std::int32_t Amount) {
    if (moneyAmount < Amount) {
        return;
    }
    moneyAmount -= Amount;
    UpdateMoneyText();
}

void MoneyManager::RemoveMoneyWithAnim(const engine::GameObject& object, std::int32_t Amount) {
    if (Amount == 0 || moneyAmount < Amount) {
        return;
    }
    // Both ends first, so a missing camera or commander fails before any image leaves the pool.
    const engine::Vector3 start = IconLocalPoint(playerTrans->position());
    const engine::Vector3 end = IconLocalPoint(object.transform()->position());
    engine::Transform* image = TakeImage(start);
    // Charged before the flight ends, so a second payment in the meantime is checked against the
    // reduced amount. An empty pool costs only the picture.
    moneyAmount -= Amount;
    UpdateMoneyText();
    if (image != nullptr) {
        const engine::Ref<engine::Transform> flying(image);
        engine::Tween::LocalMove(image, end, transitionSpeed)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self = engine::Ref<MoneyManager>(this), flying] { ReturnImage(self, flying); });
    }
    engine::Haptics::Play(engine::HapticType::Light);
    GameSound::PlaySound(GameSound::kCoin);
}

void MoneyManager::AddMoneyWithAnim(const engine::GameObject& object) {
    engine::Transform* image = TakeImage(IconLocalPoint(object.transform()->position()));
    if (image == nullptr) {
        return;
    }
    // At the default of 0.5 this is 0.45 to 0.55 seconds, so images sent off together tend to land
    // apart.
    const float duration =
        engine::Random::Range(transitionSpeed - kFlightSpread, transitionSpeed + kFlightSpread);
    const engine::Ref<engine::Transform> flying(image);
    engine::Tween::LocalMove(image, engine::Vector3::zero(), duration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ref<MoneyManager>(this), flying] { ReturnImage(self, flying); });
}

void MoneyManager::AddMoneyWithAnim(engine::GameObject& object, std::int32_t Amount) {
    if (StackMoneyToBack) {
        engine::Transform* money = object.transform();
        money->SetParent(moneyStackParent.get());
        // childCount already includes this object, parented just above: with three on the stack
        // and a y-scale of 0.2 it goes to 4 * 0.2 = 0.8.
        const float height = money->localScale().y * static_cast<float>(moneyStackParent->childCount());
        engine::Tween::LocalMove(money, engine::Vector3(0.0f, height, 0.0f), kStackSeconds);
        engine::Tween::LocalRotate(money, engine::Vector3::zero(), kStackSeconds);
        AddMoney(Amount);
        return;
    }
    engine::Transform* image = TakeImage(IconLocalPoint(object.transform()->position()));
    if (image == nullptr) {
        return;
    }
    const engine::Ref<engine::Transform> flying(image);
    engine::Tween::LocalMove(image, engine::Vector3::zero(), transitionSpeed)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ref<MoneyManager>(this), flying, Amount] {
            // Empty when the manager was destroyed during the flight; there is then no wallet left
            // to credit.
            if (self) {
                self->AddMoney(Amount);
            }
            ReturnImage(self, flying);
        });
}

// Adds count times weight for each kind: 1 gold at 5, 2 silver at 3 and 4 bronze at 1 make 5 + 6 +
// 4 = 15.
std::int32_t MoneyManager::GetPlayerCurrentCapacity() const {
    return GoldMedalCount * GoldMedalEqualsXCapacity + SilverMedalCount * SilverMedalEqualsXCapacity +
           BronzeMedalCount * BronzeMedalEqualsXCapacity;
}

bool MoneyManager::HasPlayerHaveMedal() const {
    return GoldMedalCount > 0 || SilverMedalCount > 0 || BronzeMedalCount > 0;
}

std::int32_t MoneyManager::SumMedalCount() const {
    return GoldMedalCount + SilverMedalCount + BronzeMedalCount;
}

// Returns a reference so that the caller can change the count in place. Bronze breaks out to the
// final return, which also serves a value outside the enum.
std::int32_t& MoneyManager::CarriedCount(MedalType kind) {
    switch (kind) {
    case MedalType::Silver:
        return SilverMedalCount;
    case MedalType::Gold:
        return GoldMedalCount;
    case MedalType::Bronze:
        break;
    }
    return BronzeMedalCount;
}

std::int32_t MoneyManager::CapacityOf(MedalType kind) const {
    switch (kind) {
    case MedalType::Silver:
        return SilverMedalEqualsXCapacity;
    case MedalType::Gold:
        return GoldMedalEqualsXCapacity;
    case MedalType::Bronze:
        break;
    }
    return BronzeMedalEqualsXCapacity;
}

std::int32_t MoneyManager::WorthOf(MedalType kind) const {
    switch (kind) {
    case MedalType::Silver:
        return SilverMedalEqualsXMoney;
    case MedalType::Gold:
        return GoldMedalEqualsXMoney;
    case MedalType::Bronze:
        break;
    }
    return BronzeMedalEqualsXMoney;
}

void MoneyManager::ActivateBackMoneyStack() {
    // A missing preference reads as 0 and leaves the stack off.
    if (engine::PlayerPrefs::GetInt(kShowMoneyOnBackKey, 0) == 0) {
        return;
    }
    AddAllMoneysToBack();
    StackMoneyToBack = true;
    moneyStackParent->gameObject()->SetActive(true);
}

void MoneyManager::DisableBackMoneyStack() {
    StackMoneyToBack = false;
    moneyStackParent->gameObject()->SetActive(false);
}

void MoneyManager::AddAllMoneysToBack() {
    const int stacked = moneyStackParent->childCount();
    // Takes child 0 each time, because a returned object moves under the pool and the rest shift
    // down. The fixed bound ends the loop even if a child stays put, as it does when the pool has
    // no such key.
    for (int i = 0; i < stacked && moneyStackParent->childCount() > 0; ++i) {
        poolManager->SendObjectToPool(moneyStackParent->GetChild(0)->gameObject(), kMoneyPool);
    }
    // 50 money at 20 per object gives 2 objects and the remainder is not shown; the test keeps a
    // zero from being divided by.
    const std::int32_t count = oneMoneyAmount > 0 ? moneyAmount / oneMoneyAmount : 0;
    for (std::int32_t i = 0; i < count; ++i) {
        engine::GameObject* money = poolManager->GetObjectFromPool(kMoneyPool);
        if (money == nullptr) {
            return;
        }
        engine::Transform* stackedMoney = money->transform();
        stackedMoney->SetParent(moneyStackParent.get());
        // Whole division puts objects 0 to 49 in column 0 and 50 to 99 in column 1, half a local
        // z-scale further along x.
        const float column = static_cast<float>(i / kStackColumn);
        const float across = column * kStackColumnStep * stackedMoney->localScale().z;
        engine::Tween::LocalMove(stackedMoney, engine::Vector3(across, 0.0f, 0.0f), kStackSeconds);
        engine::Tween::LocalRotate(stackedMoney, engine::Vector3::zero(), kStackSeconds);
        if (auto* box = money->GetComponent<engine::BoxCollider>()) {
            box->SetEnabled(false);
        }
    }
}

void MoneyManager::UpdateMoneyText() {
    MoneyAmountChanged.Invoke(static_cast<float>(moneyAmount));
}

void MoneyManager::Awake() {
    Instance = this;
}

void MoneyManager::Start() {
    moneyAmount = kStartMoney;
    cam = engine::Camera::main();
    engine::GameObject* player = engine::GameObject::FindWithTag(LayerTagManager::Instance().PlayerTag());
    // Stays null without a player object; RemoveMoneyWithAnim needs it set.
    playerTrans = player != nullptr ? player->transform() : nullptr;
    UpdateMoneyText();
}

void MoneyManager::OnDestroy() {
    // Leaves Instance alone when another manager has already taken it over.
    if (Instance == this) {
        Instance = nullptr;
    }
}

engine::Vector3 MoneyManager::IconLocalPoint(const engine::Vector3& world) const {
    const engine::Vector3 screen = cam->WorldToScreenPoint(world);
    engine::Vector2 local;
    if (!moneyImageRect->ScreenPointToLocal(engine::Vector2(screen.x, screen.y), local)) {
        // The icon's own origin stands in, so the flight then starts or ends at the icon.
        return engine::Vector3::zero();
    }
    return engine::Vector3(local.x, local.y, 0.0f);
}

engine::Transform* MoneyManager::TakeImage(const engine::Vector3& localStart) {
    engine::GameObject* image = poolManager->GetObjectFromPool(kMoneyImagePool);
    if (image == nullptr) {
        return nullptr;
    }
    engine::Transform* placed = image->transform();
    // Parented before it is placed, because localStart is in the icon's space; for the same reason
    // takings fly to zero, the icon's origin.
    placed->SetParent(moneyImageRect.get(), false);
    placed->SetLocalPositionAndRotation(localStart, engine::Quaternion::identity());
    image->SetActive(true);
    return placed;
}

// Static and given Refs instead of a bare this, since a tween can complete after the manager or
// the image has been destroyed.
void MoneyManager::ReturnImage(const engine::Ref<MoneyManager>& self,
                               const engine::Ref<engine::Transform>& image) {
    if (self && self->poolManager && image) {
        self->poolManager->SendObjectToPool(image->gameObject(), kMoneyImagePool);
    }
}

} // namespace Assets::Game::Scripts::Managers
