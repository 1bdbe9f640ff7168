#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/LoadContext.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;
class DeferredPrefab;
class GameObject;
class Scene;
class Transform;
class TypeInfo;

// Builds the objects of one scene or prefab file into a scene, in two passes: first every object
// and component (so references can point anywhere in the file), then every field. Nothing wakes:
// roots are built inactive and the caller activates them once the whole file has loaded cleanly.
// A prefab instance of a running scene marked "buildWhenActivated" (and "active": false) stays an
// empty placeholder until it first becomes active; see docs/content-format.md.
class ObjectBuilder final : public LoadContext {
public:
    // Objects nested deeper than this, counting through prefab instances, are refused.
    static constexpr int kMaxObjectDepth = 128;
    static constexpr const char* kBuildWhenActivatedKey = "buildWhenActivated";
    // The ids of a file, kept for the instances built after its load.
    using Ids = std::map<std::string, Ref<GameObject>, std::less<>>;

    ObjectBuilder(std::string file, Scene& scene) : LoadContext(std::move(file)), scene_(scene) {}

    // Builds one object description (plain or prefab instance) under `parent` (null: a root).
    GameObject* BuildObject(const Json& description, Transform* parent);
    // Reads every field recorded by BuildObject. Call once, after all objects are built.
    void ReadFields();

    Object* ResolveReference(const Json& reference) override;

    // Fills in a placeholder made at load from its instance `description` (at `steps` in the
    // file), resolving references with the file's `ids`; then reads the fields. Errors() tells.
    void BuildDeferred(GameObject& placeholder, const Json& description, std::vector<std::string> steps,
                       std::shared_ptr<const Ids> ids);

    // Roots built by this builder with the active flag their description asked for.
    const std::vector<std::pair<GameObject*, bool>>& roots() const { return roots_; }

private:
    struct PendingFields {
        Component* component;
        const TypeInfo* type;
        const Json* fields;
        std::vector<std::string> steps;
    };
    struct PendingOverride {
        GameObject* instance;
        const Json* overrides;
        std::vector<std::string> steps;
    };

    GameObject* BuildPlain(const Json& description, Transform* parent);
    GameObject* BuildInstance(const Json& description, Transform* parent);
    GameObject* BuildPlaceholder(const Json& description, Transform* parent, const std::string& path);
    GameObject* LoadTemplate(const std::string& path);
    void FinishInstance(const Json& description, GameObject& object);
    bool WantsDeferring(const Json& description);
    void ApplyCommon(const Json& description, GameObject& object, bool isInstance);
    void BuildComponents(const Json& list, GameObject& object);
    void BuildChildren(const Json& list, GameObject& object);
    void ApplyOverrides(const PendingOverride& pending);
    void RegisterId(const Json& description, GameObject& object);
    GameObject* FindId(const std::string& id);
    void ReadComponentFields(Component& component, const TypeInfo& type, const Json& fields);

    Scene& scene_;
    std::map<std::string, GameObject*, std::less<>> ids_;
    std::vector<PendingFields> pendingFields_;
    std::vector<PendingOverride> pendingOverrides_;
    std::vector<std::pair<GameObject*, bool>> roots_;
    std::vector<DeferredPrefab*> deferred_; // placeholders made by this builder, awaiting the ids
    std::shared_ptr<const Ids> earlierIds_; // the file's ids from its load, for a deferred build
    bool lastInstanceActive_ = true;
};

} // namespace engine
