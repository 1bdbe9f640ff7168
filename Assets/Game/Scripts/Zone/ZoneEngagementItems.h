#pragma once

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/Zone/IZoneFlag.h"

namespace Assets::Game::Scripts::Zone {

// One side's soldiers, coloured props and flag in a zone. Entries of EngagementItems may be
// destroyed or replaced at run time; EngagementItemsPositions keeps their posts.
class ZoneEngagementItems : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> EngagementItems;
    std::vector<engine::Vector3> EngagementItemsPositions;               // world, taken at start
    std::vector<engine::Ref<engine::Renderer>> BaseColoredItemsRenderer; // switched-off ones too
    engine::Ref<IZoneFlag> Flag;

    void Awake() override;
    void Start() override;
};

} // namespace Assets::Game::Scripts::Zone
