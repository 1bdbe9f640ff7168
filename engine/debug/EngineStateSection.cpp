/*
 * Supplies the "engine" section of the state dump. The provider walks every root object of the
 * running scenes, parents before children, feeding one checksum, then reads the clocks, counts and
 * random state. It dereferences the active and persistent scenes, so both must exist when a dump
 * is collected.
 */
#include "engine/debug/EngineStateSection.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/ContentHash.h"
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
void AddTree(const Transform& transform, ContentHash& checksum) {
    const GameObject* object = transform.gameObject();
    // Hashes one byte past the name, so name() must be null-terminated; the terminator separates
    // the name from the bytes that follow.
    checksum.Bytes(object->name().data(), object->name().size() + 1);
    const char active = object->activeSelf() ? 1 : 0;
    checksum.Value(active);
    const Vector3 position = transform.position();
    checksum.Value(position.x);
    checksum.Value(position.y);
    checksum.Value(position.z);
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
    ContentHash checksum;
    for (const Scene* scene : SceneManager::runningScenes()) {
        for (const GameObject* root : scene->rootGameObjects()) {
            AddTree(*root->transform(), checksum);
        }
    }
    // Sixteen hex digits plus the terminator. Text keeps all 64 bits, which JSON readers that
    // store numbers as doubles would round.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(checksum.value()));
    // Reads a copy without drawing, so taking a dump leaves the random sequence as it was.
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
    // Registers the function, not its result, so values are read at collection time.
    StateDump::Add("engine", EngineState);
}

} // namespace engine
