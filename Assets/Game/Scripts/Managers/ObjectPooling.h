#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Assets::Game::Scripts::Managers {

// The level's store of inactive copies (bullets, hit effects, soldiers, money, medals), handed out
// and taken back by text key. Stored copies are inactive children of the pool's object; the lists
// are stacks, so the copy returned last goes out first. One per level scene.
class ObjectPooling : public engine::Behaviour {
public:
    struct PoolObjects {
        std::string key; // exact, case-sensitive
        engine::Ref<engine::GameObject> objectTemplate;
        std::int32_t StartCount = 0;
        std::vector<engine::Ref<engine::GameObject>> poolList;
    };

    // A list with this many copies or fewer is refilled before it hands one out.
    static constexpr std::size_t kRefillThreshold = 4;
    static inline const engine::Vector3 kStoragePosition{0.0f, 500.0f, 0.0f};

    static inline engine::Ref<ObjectPooling> Instance;

    std::vector<PoolObjects> poolLists;
    std::int32_t StartCount = 0; // copies added to a kind whenever it runs low
    bool canSpawnExtraWhenEmpty = false;

    // The copy comes back active, still a child of the pool; null for an unknown key.
    engine::GameObject* GetObjectFromPool(const std::string& key);
    // Unknown key: the object stays where it is, active. An object already stored is not stored
    // twice, so it can never be handed out to two callers.
    void SendObjectToPool(engine::GameObject* poolObj, const std::string& key);
    void InstantiateObjectForPool(const std::string& key);
    void InstantiateObjectForPool(const std::string& key, std::int32_t amount);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void MakeCopies(PoolObjects& entry, std::int32_t amount);
};

} // namespace Assets::Game::Scripts::Managers
