#pragma once

#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/events/Event.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "Assets/Game/Scripts/Managers/ObjectPooling.h"
#include "Assets/Game/Scripts/Managers/Saving/CurrencyData.h"
#include "Assets/Game/Scripts/MedalType.h"

namespace Assets::Game::Scripts::Managers {

// The player's wallet (whole money, never saved: every scene starts with kStartMoney) and the
// medal counts the commander carries. Payments and takings fly small images between the world and
// the money icon; the amount itself changes at the moments each operation documents. One per scene.
class MoneyManager : public engine::Behaviour {
public:
    static constexpr std::int32_t kStartMoney = 50;
    static constexpr float kFlightSpread = 0.05f;    // seconds either side of transitionSpeed
    static constexpr float kStackSeconds = 0.5f;     // a money object settling on the back
    static constexpr std::int32_t kStackColumn = 50; // objects per column of the back stack
    static constexpr float kStackColumnStep = 0.5f;  // columns apart, in local z-scales
    static inline const std::string kMoneyImagePool = "MoneyImage";
    static inline const std::string kMoneyPool = "Money";
    static inline const std::string kShowMoneyOnBackKey = "ShowMoneyOnBackInStation";

    static inline engine::Ref<MoneyManager> Instance;

    engine::Ref<Saving::CurrencyData> CurrencyData;
    std::int32_t GoldMedalCount = 0;
    std::int32_t SilverMedalCount = 0;
    std::int32_t BronzeMedalCount = 0;
    std::int32_t GoldMedalEqualsXCapacity = 0;
    std::int32_t SilverMedalEqualsXCapacity = 0;
    std::int32_t BronzeMedalEqualsXCapacity = 0;
    std::int32_t GoldMedalEqualsXMoney = 0;
    std::int32_t SilverMedalEqualsXMoney = 0;
    std::int32_t BronzeMedalEqualsXMoney = 0;
    engine::Ref<ObjectPooling> poolManager;
    std::int32_t moneyAmount = 0;
    std::int32_t oneMoneyAmount = 1; // money per back-stack object; 0 or less: no stack
    float transitionSpeed = 0.5f;    // seconds of one image flight
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::RectTransform> moneyImageRect;
    engine::Ref<engine::GameObject> moneyImageTemplate;
    engine::Ref<engine::Transform> moneyStackParent;
    bool StackMoneyToBack = false;
    engine::Event<float> MoneyAmountChanged;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Transform> playerTrans;

    bool hasEnoughMoney(std::int32_t Amount) const { return moneyAmount >= Amount; }
    void AddMoney(std::int32_t Amount);
    // Refused silently when it exceeds the money.
    void RemoveMoney(std::int32_t Amount);
    // Pays from the commander to `object` (an area): the money drops at once, the image follows.
    // Nothing at all happens for 0 or for more than the money.
    void RemoveMoneyWithAnim(const engine::GameObject& object, std::int32_t Amount);
    // Only the picture of money flying from `object` to the icon; the amount is not touched.
    void AddMoneyWithAnim(const engine::GameObject& object);
    // Takes in a money object lying in the world, worth `Amount`: stacked on the back at once, or
    // counted when its image reaches the icon.
    void AddMoneyWithAnim(engine::GameObject& object, std::int32_t Amount);
    // Carried load in capacity units.
    std::int32_t GetPlayerCurrentCapacity() const;
    bool HasPlayerHaveMedal() const;
    std::int32_t SumMedalCount() const;
    // The carried count, the capacity weight and the money worth of one kind of medal.
    std::int32_t& CarriedCount(MedalType kind);
    std::int32_t CapacityOf(MedalType kind) const;
    std::int32_t WorthOf(MedalType kind) const;
    // Only when the stored preference kShowMoneyOnBackKey is set and not 0.
    void ActivateBackMoneyStack();
    void DisableBackMoneyStack();
    void AddAllMoneysToBack();
    void UpdateMoneyText();
    void Save() {}
    void Load() {}
    void OverWriteValues() {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // A screen point of the main camera as a point in moneyImageRect's space; its origin when the
    // icon is not on a canvas on screen.
    engine::Vector3 IconLocalPoint(const engine::Vector3& world) const;
    // A pooled image under the icon at `localStart`, identity rotation, active; null without one.
    engine::Transform* TakeImage(const engine::Vector3& localStart);
    // A flight landing after its manager or image is gone returns nothing.
    static void ReturnImage(const engine::Ref<MoneyManager>& self,
                            const engine::Ref<engine::Transform>& image);
};

} // namespace Assets::Game::Scripts::Managers
