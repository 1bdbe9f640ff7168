/*
 * Hands out, finds, kills and recycles tween slots. Create takes a freed slot or a new one, and
 * Find accepts a handle only while its generation matches the slot's. Kill ends a node at once
 * but, under a Lock, queues its slot; when the outermost Lock ends, the queue goes to Release.
 */
#include "engine/tween/TweenRegistry.h"

#include <algorithm>

namespace engine {

TweenRegistry& TweenRegistry::Instance() {
    static TweenRegistry registry;
    return registry;
}

uint32_t TweenRegistry::Create() {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = slotCount_++;
        // Index 1023 still fits the first chunk; 1024 / 1024 = 1 needs a second.
        if (index / kChunkSize >= chunks_.size()) {
            chunks_.push_back(std::make_unique<TweenNode[]>(kChunkSize));
        }
    }
    TweenNode& node = at(index);
    node.alive = true;
    roots_.push_back({index, node.generation});
    return index;
}

TweenNode* TweenRegistry::Find(TweenId id) {
    if (id.index == 0 || id.index >= slotCount_) {
        return nullptr;
    }
    TweenNode& node = at(id.index);
    return node.alive && node.generation == id.generation ? &node : nullptr;
}

void TweenRegistry::Kill(uint32_t index) {
    TweenNode& node = at(index);
    if (!node.alive) {
        return;
    }
    node.alive = false;
    rootsStale_ = true;
    // Raised before the steps are killed, so handles to this node already fail in Find. Wrapping
    // skips 0.
    ++node.generation;
    if (node.generation == 0) {
        node.generation = 1;
    }
    for (const SequenceStep& step : node.steps) {
        if (Find(step.node) != nullptr) {
            Kill(step.node.index);
        }
    }
    if (lockDepth_ > 0) {
        pendingRelease_.push_back(index);
    } else {
        Release(index);
    }
}

void TweenRegistry::Release(uint32_t index) {
    TweenNode& node = at(index);
    const uint32_t generation = node.generation;
    // Clears the node, callbacks included, but keeps the generation; resetting it could make an
    // old handle match again.
    node = TweenNode{};
    node.generation = generation;
    free_.push_back(index);
}

void TweenRegistry::CompactRoots() {
    if (!rootsStale_) {
        return;
    }
    rootsStale_ = false;
    std::erase_if(roots_, [this](TweenId id) {
        const TweenNode* node = Find(id);
        return node == nullptr || node->parent != 0;
    });
}

TweenRegistry::Lock::Lock() {
    ++Instance().lockDepth_;
}

TweenRegistry::Lock::~Lock() {
    TweenRegistry& registry = Instance();
    if (--registry.lockDepth_ > 0) {
        return;
    }
    // Releasing destroys callbacks, which may own handles but never run tween code.
    std::vector<uint32_t> pending;
    pending.swap(registry.pendingRelease_);
    for (uint32_t index : pending) {
        registry.Release(index);
    }
}

} // namespace engine
