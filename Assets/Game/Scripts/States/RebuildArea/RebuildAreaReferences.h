#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include "Assets/Game/Scripts/Capturable/CapturableZone.h"
#include "Assets/Game/Scripts/Capturable/ICapturable.h"
#include "Assets/Game/Scripts/Zone/ZoneController.h"
#include "Assets/Game/Scripts/Zone/ZonePriceCanvas.h"

namespace Assets::Game::Scripts::States::RebuildArea {

// A destroyed zone's rebuild pad: the reconstruction price (set by the zone when it starts),
// what is paid of it, and the zone it restores.
class RebuildAreaReferences : public engine::Behaviour {
public:
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr float kShakeStrength = 0.5f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90.0f;

    engine::Ref<engine::Transform> RebuildTriggerArea;
    engine::Ref<Zone::ZonePriceCanvas> CanvasPrice;
    engine::Ref<Zone::ZoneController> ZoneController;
    engine::Ref<Capturable::CapturableZone> CapturableZone;
    engine::Ref<Capturable::ICapturable> ICapturable;
    std::int32_t MoneyAmountPerTimer = 0;
    std::int32_t StartPrice = 0;
    float BasePrice = 0.0f;
    float CurrentPrice = 0.0f;
    std::int32_t PaidAmount = 0;

    std::int32_t GetStartPrice() const { return StartPrice; }
    void SetStartPrice(std::int32_t price) { StartPrice = price; }
    void SetBasePrice(float price) { BasePrice = price; }
    void SetCurrentPriceFromBasePrice();
    void SetCurrentPrice();

    void Awake() override;
    // The pad pops up when it appears.
    void OnEnable() override;
};

} // namespace Assets::Game::Scripts::States::RebuildArea
