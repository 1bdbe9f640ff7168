/*
 * Collects the renderers under the set on waking, then at start records the items' world positions
 * in the order of EngagementItems, so equal indexes belong together.
 */
#include "Assets/Game/Scripts/Zone/ZoneEngagementItems.h"

namespace Assets::Game::Scripts::Zone {

void ZoneEngagementItems::Awake() {
    BaseColoredItemsRenderer.clear();
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) {
        BaseColoredItemsRenderer.emplace_back(renderer);
    }
}

void ZoneEngagementItems::Start() {
    EngagementItemsPositions.clear();
    for (const auto& item : EngagementItems) {
        EngagementItemsPositions.push_back(item->transform()->position());
    }
}

} // namespace Assets::Game::Scripts::Zone
