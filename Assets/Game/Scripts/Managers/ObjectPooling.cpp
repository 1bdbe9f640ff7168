/*
 * Keeps lists of inactive copies under string keys, so that objects are reused rather than created
 * for each use. Start fills the lists; GetObjectFromPool takes a copy off the end, topping up a
 * short list first, and SendObjectToPool switches it off and puts it back. A copy in use is in no
 * list, so borrowers have to return it under the key it came from.
 */
#include "Assets/Game/Scripts/Managers/ObjectPooling.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"

namespace Assets::Game::Scripts::Managers {

engine::GameObject* ObjectPooling::GetObjectFromPool(const std::string& key) {
    auto entry = std::ranges::find(poolLists, key, &PoolObjects::key);
    if (entry == poolLists.end()) {
        return nullptr;
    }
    auto& list = entry->poolList;
    // Copies destroyed behind the pool's back (a stray Destroy) would otherwise be handed out.
    std::erase_if(list, [](const engine::Ref<engine::GameObject>& copy) { return !copy; });
    // Runs after the dead copies are dropped, so only usable ones count. The refill adds the
    // pool's own StartCount, not the entry's.
    if (list.size() <= kRefillThreshold) {
        InstantiateObjectForPool(key, StartCount);
    }
    // Still empty when the refill amount is 0 or less, so callers must handle null.
    if (list.empty()) {
        return nullptr;
    }
    engine::GameObject* taken = list.back().get();
    // Out of the list before activation, so a switch-on reaction that asks the pool again cannot
    // receive this same copy.
    list.pop_back();
    taken->SetActive(true);
    return taken;
}

void ObjectPooling::SendObjectToPool(engine::GameObject* poolObj, const std::string& key) {
    if (poolObj == nullptr) {
        return;
    }
    for (PoolObjects& entry : poolLists) {
        // A copy already in the list is skipped, as a second entry would let it be handed out
        // twice. Under an unknown key the object is left untouched and active.
        if (entry.key != key || std::ranges::find(entry.poolList, poolObj) != entry.poolList.end()) {
            continue;
        }
        poolObj->SetActive(false);
        poolObj->transform()->SetParent(transform(), true);
        entry.poolList.emplace_back(poolObj);
    }
}

void ObjectPooling::InstantiateObjectForPool(const std::string& key) {
    for (PoolObjects& entry : poolLists) {
        if (entry.key == key) {
            MakeCopies(entry, entry.StartCount);
        }
    }
}

void ObjectPooling::InstantiateObjectForPool(const std::string& key, std::int32_t amount) {
    for (PoolObjects& entry : poolLists) {
        if (entry.key == key) {
            MakeCopies(entry, amount);
        }
    }
}

void ObjectPooling::MakeCopies(PoolObjects& entry, std::int32_t amount) {
    for (std::int32_t i = 0; i < amount; ++i) {
        // An entry that is to be filled needs its objectTemplate set; an amount of 0 or less never
        // gets here.
        const engine::GameObject& source = *entry.objectTemplate;
        engine::GameObject* copy =
            engine::Instantiate(source, kStoragePosition, source.transform()->rotation(), transform());
        copy->SetActive(false);
        copy->SetName(source.name());
        entry.poolList.emplace_back(copy);
    }
}

void ObjectPooling::Awake() {
    Instance = this;
}

void ObjectPooling::Start() {
    for (PoolObjects& entry : poolLists) {
        MakeCopies(entry, entry.StartCount);
    }
}

void ObjectPooling::OnDestroy() {
    // Only the current holder clears Instance, so a pool that has replaced this one stays
    // published.
    if (Instance == this) {
        Instance = nullptr;
    }
}

} // namespace Assets::Game::Scripts::Managers
