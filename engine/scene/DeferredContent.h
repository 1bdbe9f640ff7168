#pragma once

namespace engine {

class GameObject;

// What an object still has to build before it first becomes active: a placeholder kept empty
// at load (for example a prefab instance that waits switched off) is filled in then, before any
// of it wakes. Owned by its object; built once.
class DeferredContent {
public:
    virtual ~DeferredContent() = default;
    // Builds into `object`, which is not active in the hierarchy yet, so nothing wakes meanwhile.
    virtual void Build(GameObject& object) = 0;
};

} // namespace engine
