/*
 * Holds a prefab instance's description until its placeholder is activated, then runs a new
 * ObjectBuilder on the placeholder and logs what went wrong, as no loader is left to return errors
 * to.
 */
#include "engine/assets/DeferredPrefab.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

// The description is copied, so it can outlive the document it came from.
DeferredPrefab::DeferredPrefab(std::string file, std::vector<std::string> steps, const Json& description)
    : file_(std::move(file)), steps_(std::move(steps)),
      description_(std::make_unique<const Json>(description)) {
}

DeferredPrefab::~DeferredPrefab() = default;

void DeferredPrefab::Build(GameObject& object) {
    ObjectBuilder builder(file_, *object.scene());
    builder.BuildDeferred(object, *description_, steps_, ids_);
    for (const LoadError& error : builder.errors()) {
        Log::Error("Building '" + object.name() + "' on its first activation: " + error.ToString());
    }
}

} // namespace engine
