#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

// The built-in low-poly, flat-shaded meshes, built on first use and kept for the whole run. Data
// names them in mesh fields ("mesh": "Tree"). Unit-sized: primitives are centred on the origin
// (Box 1x1x1, Sphere and Cylinder diameter 1, Cylinder height 1, Capsule height 2, Plane and Quad
// 1x1); props stand on y = 0 and are about one unit across.
class Meshes {
public:
    // Null for an unknown name.
    static Mesh* Get(std::string_view name);
    static std::vector<std::string> names();

    static Mesh* Box() { return Get("Box"); }
    static Mesh* Plane() { return Get("Plane"); }
    static Mesh* Quad() { return Get("Quad"); }
    static Mesh* Cylinder() { return Get("Cylinder"); }
    static Mesh* Cone() { return Get("Cone"); }
    static Mesh* Sphere() { return Get("Sphere"); }
    static Mesh* Capsule() { return Get("Capsule"); }
    static Mesh* Hexagon() { return Get("Hexagon"); }
    static Mesh* Disc() { return Get("Disc"); }
    static Mesh* Ring() { return Get("Ring"); }
    static Mesh* Arrow() { return Get("Arrow"); }
    static Mesh* Flag() { return Get("Flag"); }
    static Mesh* StarMedal() { return Get("StarMedal"); }
    static Mesh* Coin() { return Get("Coin"); }
    static Mesh* Banknote() { return Get("Banknote"); }
    static Mesh* Tent() { return Get("Tent"); }
    static Mesh* Tree() { return Get("Tree"); }
    static Mesh* PineTree() { return Get("PineTree"); }
    static Mesh* Rock() { return Get("Rock"); }
    static Mesh* House() { return Get("House"); }
    static Mesh* Tower() { return Get("Tower"); }
};

} // namespace engine
