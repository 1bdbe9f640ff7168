#pragma once

#include <memory>

#include "engine/render/Mesh.h"

// Builders of the built-in props. They stand on y = 0; colours are baked into the vertices where
// a prop has fixed parts (trunks, doors) and left white where a material should tint it.
namespace engine::shapes {

// Submesh 0 the pole, submesh 1 the cloth (the team colour slot).
std::unique_ptr<Mesh> Flag();
// Upright in the XY plane, centred at y = 0.5.
std::unique_ptr<Mesh> StarMedal();
// Upright in the XY plane, centred at y = 0.5.
std::unique_ptr<Mesh> Coin();
std::unique_ptr<Mesh> Banknote();
std::unique_ptr<Mesh> Tent();
std::unique_ptr<Mesh> Tree();
std::unique_ptr<Mesh> PineTree();
std::unique_ptr<Mesh> Rock();
// Submesh 0 the walls, submesh 1 the roof.
std::unique_ptr<Mesh> House();
// Submesh 0 the body, submesh 1 the roof.
std::unique_ptr<Mesh> Tower();

} // namespace engine::shapes
