#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <LinearMath/btTransform.h>

class btCollisionShape;

namespace engine {

class Collider;
class PhysicsWorld;

// A flat grid over the ground plane of every live collider's box, rebuilt lazily after the world
// changed. Serves overlap queries, which are far more frequent than steps and mostly small.
// Internal to the physics module.
class QueryGrid {
public:
    struct Entry {
        btVector3 min;
        btVector3 max;
        btTransform pose;
        const btCollisionShape* shape = nullptr;
        Collider* collider = nullptr;
        uint32_t layerBit = 0;
        bool trigger = false;
    };

    // Rebuilds from `world` unless it is unchanged since the last build (version compared).
    void Refresh(const PhysicsWorld& world, uint64_t version);
    // Every entry on one of `layers` (and no trigger unless `triggers`) whose box overlaps
    // [min, max], each once.
    void Collect(const btVector3& min, const btVector3& max, uint32_t layers, bool triggers,
                 std::vector<const Entry*>& out) const;

private:
    // What a cell keeps of an entry: enough to reject it without touching the entry.
    struct Item {
        float minX, minY, minZ, maxX, maxY, maxZ;
        uint32_t layerBit;
        int entry;
        int firstColumn; // the entry's first cell, which alone reports it
        int firstRow;
        bool trigger;
    };

    void Build();
    int Column(float x) const;
    int Row(float z) const;
    Item ItemOf(int index) const;
    static bool Accepts(const Item& item, const btVector3& min, const btVector3& max, uint32_t layers,
                        bool triggers);

    std::vector<Entry> entries_;
    std::vector<Item> big_; // entries covering too many cells, checked on every query
    std::vector<int> cellStart_;
    std::vector<Item> cellItems_;
    // Scratch of Build, kept so that a rebuild (twice a frame or more) allocates nothing.
    std::vector<Item> items_;
    std::vector<std::pair<int, int>> lastCells_; // each item's last column and row
    std::vector<int> fill_;
    float originX_ = 0.0f;
    float originZ_ = 0.0f;
    float cellSize_ = 4.0f;
    int columns_ = 0;
    int rows_ = 0;
    uint64_t version_ = UINT64_MAX;
};

} // namespace engine
