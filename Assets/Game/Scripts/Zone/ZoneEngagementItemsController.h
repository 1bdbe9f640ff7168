#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/Zone/ZoneEngagementItems.h"

namespace Assets::Game::Scripts::Zone {

// A zone's two engagement sets; the one whose object is switched on belongs to the owner.
class ZoneEngagementItemsController : public engine::Behaviour {
public:
    engine::Ref<ZoneEngagementItems> PlayerEngagementItems;
    engine::Ref<ZoneEngagementItems> OpponentEngagementItems;

    // The player's set if its object is on, else the opponent's if on, else null.
    ZoneEngagementItems* GetActiveEngagementItems() const;
    // Detaches the active set's soldiers so they stay where they stand; nothing without one.
    void LeaveFromTheBase();
};

} // namespace Assets::Game::Scripts::Zone
