#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/TeamType.h"

namespace Assets::Game::Scripts::Managers {

// A team's key and the seven materials its territory, props and soldiers are painted with.
// Handed out by value; the materials themselves are shared assets.
struct TeamInfo {
    TeamType TeamName = TeamType::None;
    engine::Ref<engine::Material> LockedMaterial;
    engine::Ref<engine::Material> FloorColorMaterial;
    engine::Ref<engine::Material> DottedFloorColorMaterial;
    engine::Ref<engine::Material> InsideFloorColorMaterial;
    engine::Ref<engine::Material> TreeBranchesColorMaterial;
    engine::Ref<engine::Material> BaseItemMaterial; // of the None team: the dead soldiers' colour
    engine::Ref<engine::Material> CharacterMaterial;
};

} // namespace Assets::Game::Scripts::Managers
