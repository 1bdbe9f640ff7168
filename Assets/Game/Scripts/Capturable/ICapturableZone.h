#pragma once

#include "Assets/Game/Scripts/Capturable/ICapturable.h"
#include "Assets/Game/Scripts/CapturableItemType.h"
#include "Assets/Game/Scripts/TeamType.h"

namespace Assets::Game::Scripts::Capturable {

// What a capturable zone offers the capture and its own zone controller beyond the common
// contract; the zone's component implements it next to its ZoneController.
class ICapturableZone : public ICapturable {
public:
    virtual CapturableItemType GetBasetype() = 0;
    // Whether the zone stands on a map tile (its own object or an ancestor).
    virtual bool HasMapTile() = 0;
    // Paints the zone's map tile in that team's floor colour.
    virtual void SetMapTileColorMaterial(TeamType team) = 0;
    // The zone's standing defenders die one second later.
    virtual void DecraseActiveSoldiersHealth() = 0;
    // true: the lines take the player's dotted colour, else the owner's.
    virtual void DrawLinesToOutposts(bool calledFromDestroyed) = 0;
};

} // namespace Assets::Game::Scripts::Capturable
