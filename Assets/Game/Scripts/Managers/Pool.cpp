/*
 * Fills pooledItems with inactive copies in Start; Get then scans that list and falls back to an
 * expandable template. Get does not mark what it returns, so a second call before the caller
 * activates or re-parents a stored copy gives the same copy again.
 */
#include "Assets/Game/Scripts/Managers/Pool.h"

#include "engine/assets/Instantiate.h"
#include "engine/scene/FindObjects.h"

Pool* Pool::Instance() {
    if (!instance) {
        instance = engine::FindObjectOfType<Pool>();
    }
    return instance.get();
}

engine::GameObject* Pool::Get(const std::string& tag) {
    for (const engine::Ref<engine::GameObject>& pooled : pooledItems) {
        // A copy destroyed by its user reads null here and is passed over.
        engine::GameObject* copy = pooled.get();
        if (copy != nullptr && !copy->activeInHierarchy() && copy->tag() == tag &&
            copy->transform()->parent() == transform()) {
            return copy;
        }
    }
    for (const PoolItem& item : items) {
        if (item.expandable && item.objectTemplate->tag() == tag) {
            engine::GameObject* copy = engine::Instantiate(*item.objectTemplate);
            copy->SetActive(false);
            // The new copy is not under the pool yet, so the scan above passes it over until a
            // user parents it there.
            pooledItems.emplace_back(copy);
            return copy;
        }
    }
    return nullptr;
}

void Pool::Start() {
    for (const PoolItem& item : items) {
        for (std::int32_t i = 0; i < item.amount; ++i) {
            engine::GameObject* copy = engine::Instantiate(*item.objectTemplate, transform());
            copy->SetActive(false);
            pooledItems.emplace_back(copy);
        }
    }
}
