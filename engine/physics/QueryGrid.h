#pragma once

#include <cstdint>
#include <vector>

#include <LinearMath/btTransform.h>

class btCollisionShape;

namespace engine {

class Collider;
class PhysicsWorld;

// A flat grid over the ground plane of every live collider's box. Serves overlap queries, which
// are far more frequent than steps and mostly small. Each collider keeps its entry while it is in
// the world; a refresh places again only the entries whose pose stamps moved (a collider bound
// again gets a new stamp too), so a world in which most characters stand still costs little to
// bring up to date. Built in full at first and when too many entries have left its bounds.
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

    // Brings the grid up to date with `world` unless it is unchanged since the last refresh
    // (`version` compared).
    void Refresh(const PhysicsWorld& world, uint64_t version);
    // The collider with this entry (its binding's gridEntry) leaves the world.
    void Forget(int entry);
    // Every entry on one of `layers` (and no trigger unless `triggers`) whose box overlaps
    // [min, max], each once, in no particular order.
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
    // Where an entry sits and what its pose was computed from.
    struct Spot {
        uint64_t colliderStamp = 0;
        uint64_t bodyStamp = 0;
        bool stamped = false; // false: the pose has no stamps to go by and is read every time
        bool present = false; // placed in the cells (the collider had a shape when read)
        bool big = false;
        int firstColumn = 0;
        int firstRow = 0;
        int lastColumn = -1;
        int lastRow = -1;
    };

    void Build(const PhysicsWorld& world);
    int NewEntry(Collider& collider);
    // Reads the entry's pose and box from the world and places it.
    void Place(const PhysicsWorld& world, int index);
    void Insert(int index);
    void Remove(int index);
    int Column(float x) const;
    int Row(float z) const;
    Item ItemOf(int index) const;
    static bool Accepts(const Item& item, const btVector3& min, const btVector3& max, uint32_t layers,
                        bool triggers);

    std::vector<Entry> entries_; // one per live collider, at its binding's gridEntry
    std::vector<Spot> spots_;
    std::vector<int> free_; // entries of colliders that left
    std::vector<Item> big_; // entries covering too many cells, checked on every query
    struct Cell {
        std::vector<Item> items;
        uint32_t layers = 0; // union of the items' layers: a query skips cells without its layers
    };
    std::vector<Cell> cells_;
    float originX_ = 0.0f;
    float originZ_ = 0.0f;
    float cellSize_ = 4.0f;
    int columns_ = 0;
    int rows_ = 0;
    int outside_ = 0; // entries placed again outside the bounds of the last build
    uint64_t version_ = UINT64_MAX;
};

} // namespace engine
