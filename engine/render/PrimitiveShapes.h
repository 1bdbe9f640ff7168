#pragma once

#include <memory>

#include "engine/render/Mesh.h"

// Builders of the built-in geometric primitives (see Meshes for their sizes).
namespace engine::shapes {

std::unique_ptr<Mesh> Box();
std::unique_ptr<Mesh> Plane();
std::unique_ptr<Mesh> Quad();
std::unique_ptr<Mesh> Cylinder();
std::unique_ptr<Mesh> Cone();
std::unique_ptr<Mesh> Sphere();
std::unique_ptr<Mesh> Capsule();
std::unique_ptr<Mesh> Hexagon();
std::unique_ptr<Mesh> Disc();
std::unique_ptr<Mesh> Ring();
std::unique_ptr<Mesh> Arrow();

} // namespace engine::shapes
