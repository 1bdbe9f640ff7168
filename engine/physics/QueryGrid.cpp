/*
 * Finds the colliders whose boxes overlap a query box, using square cells over the x and z axes.
 * Refresh compares the pose stamps kept per entry with the bindings' current ones and places again
 * what differs, or falls back to Build, which lays out origin, cell size and cells anew. Both read
 * an entry from the world first and then Insert it into its cells or into the list of large
 * entries. Remove undoes an insertion from the cell range recorded in the entry's spot, so that
 * range must stay as Insert left it until then. Collect reads only this stored state, so its
 * answers are as recent as the last Refresh.
 */
#include "engine/physics/QueryGrid.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/BodyBinding.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBinding.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
// Cells grow beyond the minimum only when the world is large: 2560 by 2560 units gives
// sqrt(6553600 / 65536) = 10, so cells are 10 wide. The cell limit is approximate, since Build
// adds one column and one row.
constexpr float kMinCellSize = 5.0f;
constexpr float kMaxCells = 65536.0f;
// An entry spanning more cells than this goes to the list checked on every query.
constexpr int kBigCells = 64;
// Entries placed outside the bounds of the last build crowd its edge cells: past this many
// (or an eighth of all entries) the grid is built again.
constexpr int kMaxOutside = 64;

// With stamped false the stamps prove nothing, and Refresh reads the entry again.
struct Stamps {
    bool stamped = false;
    uint64_t collider = 0;
    uint64_t body = 0;
};

// The stamps a shape's pose (as PhysicsWorld::ShapePose reads it) depends on.
Stamps StampsOf(const ColliderBinding& binding) {
    Stamps stamps;
    // A collider with its own Bullet object depends on its own stamp alone. A child of a body's
    // compound also moves with the body, so either stamp changing makes its entry stale.
    if (binding.object != nullptr) {
        stamps = {true, binding.poseStamp, 0};
    } else if (binding.body != nullptr && binding.childIndex >= 0) {
        if (const BodyBinding* body = binding.body->binding()) {
            stamps = {true, binding.poseStamp, body->poseStamp};
        }
    }
    return stamps;
}

// Reads the pose and box of the entry's collider as the world has it now; false without a shape.
bool ReadEntry(const PhysicsWorld& world, QueryGrid::Entry& entry, Stamps& stamps) {
    // On a false return the entry keeps its old pose, box and shape, so callers must go by the
    // result and not insert it.
    const ColliderBinding& binding = *entry.collider->binding();
    if (binding.needsBind || binding.shape == nullptr) {
        return false;
    }
    stamps = StampsOf(binding);
    entry.pose = world.ShapePose(binding);
    entry.shape = binding.shape->shape.get();
    entry.shape->getAabb(entry.pose, entry.min, entry.max);
    entry.layerBit = 1u << binding.layer;
    entry.trigger = binding.trigger;
    return true;
}

} // namespace

void QueryGrid::Refresh(const PhysicsWorld& world, uint64_t version) {
    if (version == version_) {
        return;
    }
    version_ = version;
    // The limit is 64 up to 519 entries and an eighth of them from there on: 800 entries allow
    // 100. No columns means that nothing was built yet.
    if (columns_ == 0 || outside_ > std::max(kMaxOutside, static_cast<int>(entries_.size()) / 8)) {
        Build(world);
        return;
    }
    for (Collider* collider : world.colliders()) {
        ColliderBinding& binding = *collider->binding();
        if (binding.gridEntry < 0) {
            binding.gridEntry = NewEntry(*collider);
            Place(world, binding.gridEntry);
            continue;
        }
        const Spot& spot = spots_[static_cast<size_t>(binding.gridEntry)];
        const Stamps stamps = StampsOf(binding);
        // An entry that had no shape when last read is not present, so it is tried again at each
        // refresh that gets this far, until it has one.
        if (spot.present && spot.stamped && stamps.stamped && stamps.collider == spot.colliderStamp &&
            stamps.body == spot.bodyStamp) {
            continue;
        }
        // Must come before Place, which overwrites the cell range that Remove needs to find the
        // old items.
        if (spot.present) {
            Remove(binding.gridEntry);
        }
        Place(world, binding.gridEntry);
    }
}

// The slot stays in the array, because other bindings hold indices into it; only its number goes
// to the free list for NewEntry to hand out again.
void QueryGrid::Forget(int entry) {
    if (entry < 0 || static_cast<size_t>(entry) >= entries_.size()) {
        return;
    }
    if (spots_[static_cast<size_t>(entry)].present) {
        Remove(entry);
    }
    entries_[static_cast<size_t>(entry)].collider = nullptr;
    free_.push_back(entry);
}

int QueryGrid::NewEntry(Collider& collider) {
    int index = 0;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<int>(entries_.size());
        entries_.emplace_back();
        spots_.emplace_back();
    }
    Entry& entry = entries_[static_cast<size_t>(index)];
    entry.collider = &collider;
    entry.shape = nullptr; // pose and box are read before the entry is placed
    // A reused slot must not keep the former collider's stamps or cell range.
    spots_[static_cast<size_t>(index)] = Spot{};
    return index;
}

// Expects an entry that is in no cell. The stamps are stored even without a shape, but then
// present is false and they are not relied on.
void QueryGrid::Place(const PhysicsWorld& world, int index) {
    Entry& entry = entries_[static_cast<size_t>(index)];
    Spot& spot = spots_[static_cast<size_t>(index)];
    Stamps stamps;
    spot.present = ReadEntry(world, entry, stamps);
    spot.stamped = stamps.stamped;
    spot.colliderStamp = stamps.collider;
    spot.bodyStamp = stamps.body;
    if (spot.present) {
        Insert(index);
    }
}

// Works in two passes: the bounds of all boxes must be known before Insert can turn a position
// into a cell. Indices are handed out afresh, so every live binding gets a new gridEntry.
void QueryGrid::Build(const PhysicsWorld& world) {
    entries_.clear();
    spots_.clear();
    free_.clear();
    big_.clear();
    outside_ = 0;
    for (Collider* collider : world.colliders()) {
        collider->binding()->gridEntry = NewEntry(*collider);
    }
    // Lets the first box set the bounds, so that a world far from zero isn't stretched to include
    // it. With no boxes the bounds stay zero and the grid is a single cell of the minimum size.
    bool any = false;
    float minX = 0.0f;
    float minZ = 0.0f;
    float maxX = 0.0f;
    float maxZ = 0.0f;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        Spot& spot = spots_[i];
        Stamps stamps;
        spot.present = ReadEntry(world, entry, stamps);
        spot.stamped = stamps.stamped;
        spot.colliderStamp = stamps.collider;
        spot.bodyStamp = stamps.body;
        if (!spot.present) {
            continue;
        }
        minX = any ? std::min(minX, entry.min.x()) : entry.min.x();
        minZ = any ? std::min(minZ, entry.min.z()) : entry.min.z();
        maxX = any ? std::max(maxX, entry.max.x()) : entry.max.x();
        maxZ = any ? std::max(maxZ, entry.max.z()) : entry.max.z();
        any = true;
    }
    const float area = (maxX - minX) * (maxZ - minZ);
    cellSize_ = std::max(kMinCellSize, std::sqrt(area / kMaxCells));
    originX_ = minX;
    originZ_ = minZ;
    // The extra column takes in the far edge: a width of 10 with cells of 5 gives 3 columns, so a
    // box ending exactly at 10 falls in column 2 and not past the end.
    columns_ = static_cast<int>((maxX - minX) / cellSize_) + 1;
    rows_ = static_cast<int>((maxZ - minZ) / cellSize_) + 1;
    cells_.resize(static_cast<size_t>(columns_ * rows_));
    // Cells that survive the resize still hold items of the previous build; clearing keeps their
    // storage for reuse.
    for (Cell& cell : cells_) {
        cell.items.clear();
        cell.layers = 0;
    }
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (spots_[i].present) {
            Insert(static_cast<int>(i));
        }
    }
    // Only placements after the build count towards the next one.
    outside_ = 0;
}

void QueryGrid::Insert(int index) {
    Spot& spot = spots_[static_cast<size_t>(index)];
    const Item item = ItemOf(index);
    spot.firstColumn = item.firstColumn;
    spot.firstRow = item.firstRow;
    spot.lastColumn = Column(item.maxX);
    spot.lastRow = Row(item.maxZ);
    const float right = originX_ + cellSize_ * static_cast<float>(columns_);
    const float far = originZ_ + cellSize_ * static_cast<float>(rows_);
    // Counts placements, not distinct entries: Remove doesn't take it back, so one collider that
    // keeps moving out there also adds up to a rebuild.
    if (item.minX < originX_ || item.minZ < originZ_ || item.maxX > right || item.maxZ > far) {
        ++outside_;
    }
    // A range of 8 by 8 cells is 64 and still goes into the cells; 9 by 8 is 72 and goes to the
    // large list.
    spot.big = (spot.lastRow - spot.firstRow + 1) * (spot.lastColumn - spot.firstColumn + 1) > kBigCells;
    if (spot.big) {
        big_.push_back(item);
        return;
    }
    for (int row = spot.firstRow; row <= spot.lastRow; ++row) {
        for (int column = spot.firstColumn; column <= spot.lastColumn; ++column) {
            Cell& cell = cells_[static_cast<size_t>(row * columns_ + column)];
            cell.items.push_back(item);
            cell.layers |= item.layerBit;
        }
    }
}

void QueryGrid::Remove(int index) {
    Spot& spot = spots_[static_cast<size_t>(index)];
    // Fills the gap with the last item, which is cheap but changes the order. It stops at the
    // first match, as an entry has at most one item per list.
    const auto drop = [index](std::vector<Item>& items) {
        for (size_t k = 0; k < items.size(); ++k) {
            if (items[k].entry == index) {
                items[k] = items.back();
                items.pop_back();
                return;
            }
        }
    };
    if (spot.big) {
        drop(big_);
    } else {
        for (int row = spot.firstRow; row <= spot.lastRow; ++row) {
            for (int column = spot.firstColumn; column <= spot.lastColumn; ++column) {
                Cell& cell = cells_[static_cast<size_t>(row * columns_ + column)];
                drop(cell.items);
                // The entry's bit can't simply be cleared, since other items in the cell may share
                // its layer, so the union is made again.
                cell.layers = 0;
                for (const Item& item : cell.items) {
                    cell.layers |= item.layerBit;
                }
            }
        }
    }
    spot.present = false;
}

QueryGrid::Item QueryGrid::ItemOf(int index) const {
    const Entry& entry = entries_[static_cast<size_t>(index)];
    Item item{};
    item.minX = entry.min.x();
    item.minY = entry.min.y();
    item.minZ = entry.min.z();
    item.maxX = entry.max.x();
    item.maxY = entry.max.y();
    item.maxZ = entry.max.z();
    item.layerBit = entry.layerBit;
    item.entry = index;
    item.firstColumn = Column(item.minX);
    item.firstRow = Row(item.minZ);
    item.trigger = entry.trigger;
    return item;
}

// Positions outside the bounds fall into the edge cells. With origin 0, cells of 5 and 3 columns,
// x = 12 gives 2, x = -7 gives 0 and x = 40 gives 2. Entries and queries are clamped alike, so
// they still meet out there.
int QueryGrid::Column(float x) const {
    return std::clamp(static_cast<int>(std::floor((x - originX_) / cellSize_)), 0, columns_ - 1);
}

int QueryGrid::Row(float z) const {
    return std::clamp(static_cast<int>(std::floor((z - originZ_) / cellSize_)), 0, rows_ - 1);
}

// Boxes that merely touch count as overlapping. Height is tested only here, because the cells
// divide x and z alone.
bool QueryGrid::Accepts(const Item& item, const btVector3& min, const btVector3& max, uint32_t layers,
                        bool triggers) {
    return (item.layerBit & layers) != 0 && (triggers || !item.trigger) && item.minX <= max.x() &&
           item.maxX >= min.x() && item.minZ <= max.z() && item.maxZ >= min.z() && item.minY <= max.y() &&
           item.maxY >= min.y();
}

// Appends to `out` without clearing it. The pointers lead into the entry array, so they hold only
// until a later Refresh adds entries or builds again.
void QueryGrid::Collect(const btVector3& min, const btVector3& max, uint32_t layers, bool triggers,
                        std::vector<const Entry*>& out) const {
    if (columns_ == 0) {
        return;
    }
    for (const Item& item : big_) {
        if (Accepts(item, min, max, layers, triggers)) {
            out.push_back(&entries_[static_cast<size_t>(item.entry)]);
        }
    }
    const int firstColumn = Column(min.x());
    const int firstRow = Row(min.z());
    const int lastColumn = Column(max.x());
    const int lastRow = Row(max.z());
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const Cell& cell = cells_[static_cast<size_t>(row * columns_ + column)];
            if ((cell.layers & layers) == 0) {
                continue;
            }
            // For an entry in columns 2 to 4 and a query over 3 to 6, max(2, 3) = 3, so column 3
            // reports it and column 4 stays silent. Rows work the same way.
            for (const Item& item : cell.items) {
                // An entry spanning several cells is reported by the first one both share.
                if (column == std::max(item.firstColumn, firstColumn) &&
                    row == std::max(item.firstRow, firstRow) && Accepts(item, min, max, layers, triggers)) {
                    out.push_back(&entries_[static_cast<size_t>(item.entry)]);
                }
            }
        }
    }
}

} // namespace engine
