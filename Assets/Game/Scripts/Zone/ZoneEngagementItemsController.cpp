#include "Assets/Game/Scripts/Zone/ZoneEngagementItemsController.h"

#include "engine/scene/GameObject.h"

namespace Assets::Game::Scripts::Zone {

namespace {

// Its own flag: a wrecked base keeps its owner's set although the standing shape is hidden.
bool IsOn(const engine::Ref<ZoneEngagementItems>& set) {
    return set && set->gameObject()->activeSelf();
}

} // namespace

ZoneEngagementItems* ZoneEngagementItemsController::GetActiveEngagementItems() const {
    if (IsOn(PlayerEngagementItems)) {
        return PlayerEngagementItems.get();
    }
    if (IsOn(OpponentEngagementItems)) {
        return OpponentEngagementItems.get();
    }
    return nullptr;
}

void ZoneEngagementItemsController::LeaveFromTheBase() {
    ZoneEngagementItems* active = GetActiveEngagementItems();
    if (active == nullptr) {
        return;
    }
    // Soldiers killed or replaced since the zone was built are simply gone from the list's view.
    for (const auto& item : active->EngagementItems) {
        if (item) {
            item->transform()->SetParent(nullptr, true);
        }
    }
}

} // namespace Assets::Game::Scripts::Zone
