/*
 * Ties the shared paying logic to the rebuild pad. The base class asks for the remaining price and
 * the smallest payment, and reports money through Paid, which lowers that same price. The
 * references must be assigned before any of these run.
 */
#pragma once

#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/AreaPayingState.h"
#include "Assets/Game/Scripts/States/RebuildArea/RebuildAreaReferences.h"

namespace Assets::Game::Scripts::States::RebuildArea {

// The commander paying for the reconstruction; the label counts down.
class RebuildAreaRebuildingState : public AreaPayingState {
public:
    engine::Ref<RebuildAreaReferences> _rebuildAreaReferences;

    RebuildAreaRebuildingState() : AreaPayingState(0.1f, 0.2f, 0.025f) {}

protected:
    float RemainingPrice() const override { return _rebuildAreaReferences->CurrentPrice; }
    std::int32_t SmallestPayment() const override { return _rebuildAreaReferences->MoneyAmountPerTimer; }
    void Paid(std::int32_t amount) override;
};

} // namespace Assets::Game::Scripts::States::RebuildArea
