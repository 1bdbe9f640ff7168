#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/TweenId.h"
#include "engine/tween/TweenNode.h"

namespace engine {

// The process-wide tween pool. Slots live in fixed chunks so a node's address stays put while
// callbacks create tweens; killed slots are freed only once no tween code is running, so a
// callback may kill anything, its own tween included. Main thread only.
class TweenRegistry {
public:
    static TweenRegistry& Instance();

    // A fresh live node at the top level, after every existing one in update order.
    uint32_t Create();
    // The live node of a handle, or null once it has finished or been killed.
    TweenNode* Find(TweenId id);
    TweenNode& at(uint32_t index) { return chunks_[index / kChunkSize][index % kChunkSize]; }
    TweenId IdOf(uint32_t index) { return {index, at(index).generation}; }

    // Kills a node and everything a sequence holds, without callbacks.
    void Kill(uint32_t index);

    // Top-level nodes in creation order. Entries of killed or nested nodes go stale and are
    // dropped by CompactRoots; always check them with Find.
    const std::vector<TweenId>& roots() const { return roots_; }
    // A root node became a sequence's step: its entry is stale.
    void MarkRootsStale() { rootsStale_ = true; }
    void CompactRoots();

    // Held while tween code runs: freeing of killed slots waits until the outermost lock ends.
    class Lock {
    public:
        Lock();
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
    };

private:
    static constexpr uint32_t kChunkSize = 1024;
    void Release(uint32_t index);

    std::vector<std::unique_ptr<TweenNode[]>> chunks_;
    uint32_t slotCount_ = 1; // slot 0 stays unused so index 0 means null
    std::vector<uint32_t> free_;
    std::vector<uint32_t> pendingRelease_;
    std::vector<TweenId> roots_;
    int lockDepth_ = 0;
    bool rootsStale_ = false;
};

} // namespace engine
