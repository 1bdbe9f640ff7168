#include "engine/debug/EngineStateSection.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/Random.h"
#include "engine/debug/StateDump.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/PlayerLoop.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// FNV-1a, 64 bits: stable across platforms and runs.
struct Checksum {
    uint64_t value = 14695981039346656037ull;
    void Add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            value = (value ^ bytes[i]) * 1099511628211ull;
        }
    }
    void Add(const std::string& text) { Add(text.data(), text.size() + 1); }
    void Add(float number) {
        const auto bits = std::bit_cast<uint32_t>(number);
        Add(&bits, sizeof bits);
    }
};

void AddTree(const Transform& transform, Checksum& checksum) {
    const GameObject* object = transform.gameObject();
    checksum.Add(object->name());
    const char active = object->activeSelf() ? 1 : 0;
    checksum.Add(&active, 1);
    const Vector3 position = transform.position();
    checksum.Add(position.x);
    checksum.Add(position.y);
    checksum.Add(position.z);
    for (const Transform* child : transform.children()) {
        AddTree(*child, checksum);
    }
}

StateDump::Json SceneSection(const Scene& scene) {
    return {{"name", scene.name()},
            {"path", scene.path()},
            {"objects", scene.objectCount()},
            {"rootObjects", scene.rootGameObjects().size()}};
}

StateDump::Json EngineState() {
    Checksum checksum;
    for (const Scene* scene : SceneManager::runningScenes()) {
        for (const GameObject* root : scene->rootGameObjects()) {
            AddTree(*root->transform(), checksum);
        }
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(checksum.value));
    const RandomState random = Random::state();
    return {{"frameCount", Time::frameCount()},
            {"time", Time::timeAsDouble()},
            {"unscaledTime", Time::unscaledTimeAsDouble()},
            {"timeScale", Time::timeScale()},
            {"scene", SceneSection(*SceneManager::activeScene())},
            {"persistentObjects", SceneManager::persistentScene()->objectCount()},
            {"liveBehaviours", PlayerLoop::liveBehaviourCount()},
            {"randomState", {random.s0, random.s1, random.s2, random.s3}},
            {"objectChecksum", hex}};
}
} // namespace

void AddEngineStateSection() {
    StateDump::Add("engine", EngineState);
}

} // namespace engine
