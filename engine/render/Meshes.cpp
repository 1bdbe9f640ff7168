/*
 * Looks up built-in meshes by name, building each at its first request. Get tries the cache first,
 * then the factory table, and stores what the factory returns. The cache owns the meshes and never
 * drops one, so callers hold plain pointers and must not delete them. Listing the names builds
 * nothing.
 */
#include "engine/render/Meshes.h"

#include <functional>
#include <map>
#include <memory>

#include "engine/render/PrimitiveShapes.h"
#include "engine/render/PropShapes.h"

namespace engine {

namespace {
using Factory = std::unique_ptr<Mesh> (*)();

// The transparent comparison lets a string_view be looked up without making a std::string.
const std::map<std::string, Factory, std::less<>>& factories() {
    static const std::map<std::string, Factory, std::less<>> table = {
        {"Box", shapes::Box},
        {"Plane", shapes::Plane},
        {"Quad", shapes::Quad},
        {"Cylinder", shapes::Cylinder},
        {"Cone", shapes::Cone},
        {"Sphere", shapes::Sphere},
        {"Capsule", shapes::Capsule},
        {"Hexagon", shapes::Hexagon},
        {"Disc", shapes::Disc},
        {"Ring", shapes::Ring},
        {"Arrow", shapes::Arrow},
        {"Flag", shapes::Flag},
        {"StarMedal", shapes::StarMedal},
        {"Coin", shapes::Coin},
        {"Banknote", shapes::Banknote},
        {"Tent", shapes::Tent},
        {"Tree", shapes::Tree},
        {"PineTree", shapes::PineTree},
        {"Rock", shapes::Rock},
        {"House", shapes::House},
        {"Tower", shapes::Tower},
    };
    return table;
}

struct Cache {
    // The process-wide object table must outlive the meshes: touching it first makes it be built
    // before (and so torn down after) this cache.
    Cache() { Object::Resolve(ObjectId{}); }
    std::map<std::string, std::unique_ptr<Mesh>, std::less<>> meshes;
};

std::map<std::string, std::unique_ptr<Mesh>, std::less<>>& built() {
    static Cache cache;
    return cache.meshes;
}
} // namespace

Mesh* Meshes::Get(std::string_view name) {
    auto& cache = built();
    if (auto found = cache.find(name); found != cache.end()) {
        return found->second.get();
    }
    const auto factory = factories().find(name);
    // Unknown names are not cached.
    if (factory == factories().end()) {
        return nullptr;
    }
    auto mesh = factory->second();
    // Taken before the move below empties the unique_ptr. The mesh itself stays at this address
    // however the map grows.
    Mesh* raw = mesh.get();
    cache.emplace(std::string(name), std::move(mesh));
    return raw;
}

std::vector<std::string> Meshes::names() {
    std::vector<std::string> out;
    // The map is sorted, so names come out alphabetically, "Arrow" first, and not in table order.
    for (const auto& [name, factory] : factories()) {
        out.push_back(name);
    }
    return out;
}

} // namespace engine
