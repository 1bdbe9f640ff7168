#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/Zone/IZoneSoldierColors.h"

namespace Assets::Game::Scripts::Humans::Enemy {

// Paints an enemy soldier's body renderers in a team's colour, or all over in the dead colour
// (the None team's base-item material, taken from the teams manager at start).
class EnemyColorController : public engine::Behaviour, public Zone::IZoneSoldierColors {
public:
    static constexpr const char* kDeadTeamName = "None";

    std::vector<engine::Ref<engine::Renderer>> Renderers;
    engine::Ref<engine::Material> _dieMaterial;

    // First slot only; the other slots keep their materials.
    void ChangeTeamColors(engine::Material* material) override;
    // Every slot; renderers destroyed meanwhile are skipped.
    void ChangeDieColors();

    // Fails without a TeamsManager that knows the None team.
    void Start() override;
};

} // namespace Assets::Game::Scripts::Humans::Enemy
