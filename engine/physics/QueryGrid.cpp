#include "engine/physics/QueryGrid.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBinding.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
constexpr float kMinCellSize = 3.0f;
constexpr float kMaxCells = 65536.0f;
// An entry spanning more cells than this goes to the list checked on every query.
constexpr int kBigCells = 64;
} // namespace

void QueryGrid::Refresh(const PhysicsWorld& world, uint64_t version) {
    if (version == version_) {
        return;
    }
    version_ = version;
    entries_.clear();
    for (Collider* collider : world.colliders()) {
        const ColliderBinding& binding = *collider->binding();
        if (binding.needsBind || binding.shape == nullptr) {
            continue;
        }
        Entry entry;
        entry.pose = world.ShapePose(binding);
        entry.shape = binding.shape->shape.get();
        entry.shape->getAabb(entry.pose, entry.min, entry.max);
        entry.collider = collider;
        entry.layerBit = 1u << binding.layer;
        entry.trigger = binding.trigger;
        entries_.push_back(entry);
    }
    Build();
}

void QueryGrid::Build() {
    big_.clear();
    cellItems_.clear();
    if (entries_.empty()) {
        columns_ = rows_ = 0;
        return;
    }
    float minX = entries_[0].min.x();
    float minZ = entries_[0].min.z();
    float maxX = entries_[0].max.x();
    float maxZ = entries_[0].max.z();
    for (const Entry& entry : entries_) {
        minX = std::min(minX, entry.min.x());
        minZ = std::min(minZ, entry.min.z());
        maxX = std::max(maxX, entry.max.x());
        maxZ = std::max(maxZ, entry.max.z());
    }
    const float area = (maxX - minX) * (maxZ - minZ);
    cellSize_ = std::max(kMinCellSize, std::sqrt(area / kMaxCells));
    originX_ = minX;
    originZ_ = minZ;
    columns_ = static_cast<int>((maxX - minX) / cellSize_) + 1;
    rows_ = static_cast<int>((maxZ - minZ) / cellSize_) + 1;
    // Counting sort of entries into cells.
    cellStart_.assign(static_cast<size_t>(columns_ * rows_) + 1, 0);
    std::vector<Item>& items = items_;
    items.clear();
    lastCells_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Item item = ItemOf(static_cast<int>(i));
        const int lastColumn = Column(item.maxX);
        const int lastRow = Row(item.maxZ);
        if ((lastRow - item.firstRow + 1) * (lastColumn - item.firstColumn + 1) > kBigCells) {
            big_.push_back(item);
            continue;
        }
        items.push_back(item);
        lastCells_.push_back({lastColumn, lastRow});
        for (int row = item.firstRow; row <= lastRow; ++row) {
            for (int column = item.firstColumn; column <= lastColumn; ++column) {
                ++cellStart_[static_cast<size_t>(row * columns_ + column) + 1];
            }
        }
    }
    for (size_t cell = 1; cell < cellStart_.size(); ++cell) {
        cellStart_[cell] += cellStart_[cell - 1];
    }
    cellItems_.resize(static_cast<size_t>(cellStart_.back()));
    std::vector<int>& fill = fill_;
    fill.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        const auto [lastColumn, lastRow] = lastCells_[i];
        for (int row = item.firstRow; row <= lastRow; ++row) {
            for (int column = item.firstColumn; column <= lastColumn; ++column) {
                cellItems_[static_cast<size_t>(fill[static_cast<size_t>(row * columns_ + column)]++)] = item;
            }
        }
    }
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

int QueryGrid::Column(float x) const {
    return std::clamp(static_cast<int>(std::floor((x - originX_) / cellSize_)), 0, columns_ - 1);
}

int QueryGrid::Row(float z) const {
    return std::clamp(static_cast<int>(std::floor((z - originZ_) / cellSize_)), 0, rows_ - 1);
}

bool QueryGrid::Accepts(const Item& item, const btVector3& min, const btVector3& max, uint32_t layers,
                        bool triggers) {
    return (item.layerBit & layers) != 0 && (triggers || !item.trigger) && item.minX <= max.x() &&
           item.maxX >= min.x() && item.minZ <= max.z() && item.maxZ >= min.z() && item.minY <= max.y() &&
           item.maxY >= min.y();
}

void QueryGrid::Collect(const btVector3& min, const btVector3& max, uint32_t layers, bool triggers,
                        std::vector<const Entry*>& out) const {
    if (entries_.empty()) {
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
            const size_t cell = static_cast<size_t>(row * columns_ + column);
            for (int k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
                const Item& item = cellItems_[static_cast<size_t>(k)];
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
