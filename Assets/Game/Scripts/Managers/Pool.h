#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/Managers/PoolItem.h"

// A store of inactive copies asked for by scene tag. It has no return operation: a copy is free
// while it is an inactive child of the pool's object, so callers take one by re-parenting it away
// and give it back by re-parenting it under the pool. At most one per scene.
class Pool : public engine::Behaviour {
public:
    static inline engine::Ref<Pool> instance;

    std::vector<PoolItem> items;
    std::vector<engine::Ref<engine::GameObject>> pooledItems;

    // The cached pool, or the scene's first one (then cached); null when the scene has none.
    static Pool* Instance();

    // A free copy with this tag, else a new one from the first expandable kind with it (made at
    // the scene root), else null. Comes back inactive: the caller switches it on.
    engine::GameObject* Get(const std::string& tag);

    // Fails when a kind has no template.
    void Start() override;
};
