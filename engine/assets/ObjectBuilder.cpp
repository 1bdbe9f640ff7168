/*
 * Builds object trees from JSON descriptions in two passes. BuildObject first creates the objects,
 * components and prefab instances, registers ids and queues the field values; ReadFields then
 * reads the queued fields and applies the overrides, so a reference can point to an object that
 * appears later in the file. The queues point into the JSON, which must stay alive until
 * ReadFields has run. Errors are collected and building goes on where it can, so the caller must
 * check ok() afterwards. An instance marked for later becomes a placeholder, which BuildDeferred
 * fills on its first activation.
 */
#include "engine/assets/ObjectBuilder.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DeferredPrefab.h"
#include "engine/assets/Serializer.h"
#include "engine/assets/TreeCloner.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Keys not listed are reported as errors, so a new key must be added here as well as to the code
// that reads it. "comment" is accepted but never read.
constexpr std::initializer_list<const char*> kPlainKeys = {"id",         "name",     "tag",      "layer",
                                                           "active",     "position", "rotation", "scale",
                                                           "components", "children", "comment"};
constexpr std::initializer_list<const char*> kInstanceKeys = {
    "prefab", "id",        "name",       "tag",      "layer",   "active",
    "position", "rotation", "scale",     "overrides", "components", "children",
    "comment", ObjectBuilder::kBuildWhenActivatedKey};
constexpr std::initializer_list<const char*> kComponentKeys = {"type", "enabled", "fields", "comment"};
// "component" says which component the "fields" of the same entry go to; the other values apply to
// the target object itself.
constexpr std::initializer_list<const char*> kOverrideKeys = {"path",     "component", "fields", "active",
                                                              "name",     "tag",       "layer",  "position",
                                                              "rotation", "scale",     "comment"};

// Reports each unknown key at its own path and carries on. The callers here ignore the result,
// since the recorded error already makes the load fail.
bool CheckKeys(const Json& object, std::initializer_list<const char*> allowed, LoadContext& context,
               const char* what) {
    bool ok = true;
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* name) { return key == name; })) {
            auto scope = context.Enter(key);
            context.Error(std::string("unknown key in ") + what);
            ok = false;
        }
    }
    return ok;
}

bool ReadActive(const Json& description, bool fallback, LoadContext& context) {
    bool active = fallback;
    if (description.contains("active")) {
        auto scope = context.Enter("active");
        Serializer<bool>::Read(description["active"], active, context);
    }
    return active;
}

// How deep the builders of this moment are: a prefab's builder runs inside the one of the file
// that instances it.
int& NestingDepth() {
    // One counter is shared by all builders, so depth adds up across files: an instance at depth 5
    // whose template has to be loaded builds that template's root at depth 6.
    static int depth = 0;
    return depth;
}

// Ties the count to a scope, so that each early return in BuildObject lowers it again.
class Nested {
public:
    Nested() { ++NestingDepth(); }
    ~Nested() { --NestingDepth(); }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;
};

} // namespace

// Returns null when nothing could be built, with the reason already in the error list. A non-null
// result may still come with errors.
GameObject* ObjectBuilder::BuildObject(const Json& description, Transform* parent) {
    if (!description.is_object()) {
        Error("expected an object description, got " + DescribeJson(description));
        return nullptr;
    }
    // Counted before the limit is tested, so the object that goes too deep is refused before it
    // can recurse further.
    const Nested nested;
    if (NestingDepth() > kMaxObjectDepth) {
        Error("objects nested deeper than " + std::to_string(kMaxObjectDepth) +
              " levels (counting prefab instances)");
        return nullptr;
    }
    const bool isInstance = description.contains("prefab");
    GameObject* object = isInstance ? BuildInstance(description, parent) : BuildPlain(description, parent);
    if (object == nullptr) {
        return nullptr;
    }
    // An instance is active like its template unless the description says otherwise.
    const bool active = ReadActive(description, isInstance ? lastInstanceActive_ : true, *this);
    // A root stays switched off and its wanted state is handed out through roots(), because its
    // fields are not read yet and waking it now would run code on unset values. A child can take
    // its state at once, as the inactive root above keeps it from waking during a load.
    if (parent == nullptr) {
        roots_.emplace_back(object, active);
    } else {
        object->SetActive(active);
    }
    return object;
}

GameObject* ObjectBuilder::BuildPlain(const Json& description, Transform* parent) {
    // The name is read before the object exists because creation needs it, which is why
    // ApplyCommon is told not to apply it again.
    CheckKeys(description, kPlainKeys, *this, "an object");
    std::string name = "GameObject";
    if (description.contains("name")) {
        auto scope = Enter("name");
        Serializer<std::string>::Read(description["name"], name, *this);
    }
    GameObject* object = GameObject::CreateInactive(name, &scene_);
    // Attached before ApplyCommon, so the position, rotation and scale read there are relative to
    // the parent.
    if (parent != nullptr) {
        object->transform()->SetParent(parent, false);
    }
    ApplyCommon(description, *object, false);
    RegisterId(description, *object);
    if (description.contains("components")) {
        auto scope = Enter("components");
        BuildComponents(description["components"], *object);
    }
    if (description.contains("children")) {
        auto scope = Enter("children");
        BuildChildren(description["children"], *object);
    }
    return object;
}

// Loads or finds the template, clones it into this builder's scene and lays the description over
// the copy. The template itself is not changed, so other instances start from the same values.
GameObject* ObjectBuilder::BuildInstance(const Json& description, Transform* parent) {
    CheckKeys(description, kInstanceKeys, *this, "a prefab instance");
    const bool deferring = WantsDeferring(description);
    auto scope = Enter("prefab");
    if (!description["prefab"].is_string()) {
        Error("expected the prefab's file path, got " + DescribeJson(description["prefab"]));
        return nullptr;
    }
    const std::string path = description["prefab"].get<std::string>();
    // Decided before the template is loaded, since avoiding that load is the point of a
    // placeholder.
    if (deferring) {
        return BuildPlaceholder(description, parent, path);
    }
    GameObject* prefab = LoadTemplate(path);
    if (prefab == nullptr) {
        return nullptr;
    }
    TreeCloner cloner;
    GameObject* object = cloner.Clone(*prefab, scene_, parent);
    // Kept in a local because the member is shared by the whole recursion. BuildObject uses it as
    // the default when the description has no "active" key.
    const bool templateActive = cloner.rootWasActive();
    FinishInstance(description, *object);
    // Set last: building children above may build other instances.
    lastInstanceActive_ = templateActive;
    return object;
}

// Decides whether an instance is left as a placeholder. A request that breaks a rule is reported
// and answered with false, so the instance is built at once and the rest of its description is
// still checked.
bool ObjectBuilder::WantsDeferring(const Json& description) {
    if (!description.contains(kBuildWhenActivatedKey)) {
        return false;
    }
    auto scope = Enter(kBuildWhenActivatedKey);
    bool wanted = false;
    Serializer<bool>::Read(description[kBuildWhenActivatedKey], wanted, *this);
    if (!wanted) {
        return false;
    }
    // The placeholder carries only what the description itself says until it is built, so the
    // name and the switched-off state have to be there.
    if (!description.contains("name") || !description["name"].is_string()) {
        Error("an instance built when activated needs a \"name\" of its own");
        return false;
    }
    if (!description.contains("active") || description["active"] != false) {
        Error("an instance built when activated must start switched off (\"active\": false)");
        return false;
    }
    // Prefab templates never wake; what is copied from them is built whole.
    return &scene_ != SceneManager::templateScene();
}

GameObject* ObjectBuilder::BuildPlaceholder(const Json& description, Transform* parent,
                                            const std::string& path) {
    // The file is not read until the first activation; one that is not there at all is known now.
    const std::filesystem::path onDisk = AssetDatabase::FileOf(path);
    std::error_code error;
    if (onDisk.empty() || !std::filesystem::is_regular_file(onDisk, error)) {
        Error(path + ": " + (onDisk.empty() ? "prefab paths must stay inside the content folder"
                                            : "the file cannot be opened"));
        return nullptr;
    }
    // The name can be taken without a check because WantsDeferring has made sure it is a string.
    GameObject* object = GameObject::CreateInactive(description["name"].get<std::string>(), &scene_);
    if (parent != nullptr) {
        object->transform()->SetParent(parent, false);
    }
    ApplyCommon(description, *object, true);
    RegisterId(description, *object);
    // The object owns the content; deferred_ keeps a plain pointer so that ReadFields can hand
    // over the ids once they are complete. The placeholder must therefore still exist when
    // ReadFields runs.
    auto content = std::make_unique<DeferredPrefab>(file(), steps(), description);
    deferred_.push_back(content.get());
    object->DeferContent(std::move(content));
    // Agrees with the "active": false that WantsDeferring insists on.
    lastInstanceActive_ = false;
    return object;
}

GameObject* ObjectBuilder::LoadTemplate(const std::string& path) {
    std::vector<LoadError> errors;
    GameObject* prefab = AssetDatabase::LoadPrefab(path, errors);
    if (prefab == nullptr) {
        Append(errors);
        // Makes sure a null result always leaves at least one error behind, so that ok() cannot be
        // true after a failed load.
        if (errors.empty()) {
            Error("the prefab '" + path + "' could not be loaded");
        }
    }
    return prefab;
}

// Shared by normal instances and filled placeholders, so both treat the description alike. Listed
// components and children are added to those the template brought along.
void ObjectBuilder::FinishInstance(const Json& description, GameObject& object) {
    ApplyCommon(description, object, true);
    RegisterId(description, object);
    if (description.contains("components")) {
        auto componentsScope = Enter("components");
        BuildComponents(description["components"], object);
    }
    if (description.contains("children")) {
        auto childrenScope = Enter("children");
        BuildChildren(description["children"], object);
    }
    if (description.contains("overrides")) {
        // Overrides wait for the second pass, as their fields may refer to ids not registered yet.
        // They are queued after the children are built, so those of an instance nested below come
        // earlier in the queue and the outer ones win where both set a value.
        pendingOverrides_.push_back(PendingOverride{&object, &description["overrides"], steps()});
    }
}

// Fills a placeholder with the content it stood for. The ids are those of the file as it was
// loaded and may be null. If the template cannot be loaded, the placeholder stays as it is and the
// errors remain in this builder for the caller to report.
void ObjectBuilder::BuildDeferred(GameObject& placeholder, const Json& description,
                                  std::vector<std::string> steps, std::shared_ptr<const Ids> ids) {
    earlierIds_ = std::move(ids);
    {
        Revisit revisit(*this, std::move(steps));
        auto scope = Enter("prefab");
        GameObject* prefab = LoadTemplate(description["prefab"].get<std::string>());
        if (prefab == nullptr) {
            return;
        }
        TreeCloner cloner;
        // Copies into the existing object instead of making a new one, so the placeholder keeps
        // its identity and its place in the tree.
        cloner.CloneInto(*prefab, placeholder);
        // The template's own root values went in above; the description's win, as at load.
        FinishInstance(description, placeholder);
    }
    // Runs after the block so that the saved path is restored first; each queued entry brings a
    // full path of its own.
    ReadFields();
}

// Applies only the keys that are present, so an instance or override keeps the template's value
// for the others. Each value starts from the object's current one before it is read. With
// isInstance false the name is skipped, because BuildPlain has already used it.
void ObjectBuilder::ApplyCommon(const Json& description, GameObject& object, bool isInstance) {
    if (isInstance && description.contains("name")) {
        auto scope = Enter("name");
        std::string name = object.name();
        Serializer<std::string>::Read(description["name"], name, *this);
        object.SetName(name);
    }
    if (description.contains("tag")) {
        auto scope = Enter("tag");
        std::string tag = object.tag();
        Serializer<std::string>::Read(description["tag"], tag, *this);
        object.SetTag(tag);
    }
    if (description.contains("layer")) {
        auto scope = Enter("layer");
        const Json& layer = description["layer"];
        // Stays at -1 for a value that is neither text nor a whole number, such as true or 1.5, so
        // the range check below reports those along with numbers out of range.
        int number = -1;
        if (layer.is_string()) {
            number = Layers::NameToLayer(layer.get<std::string>());
        } else if (layer.is_number_integer()) {
            number = layer.get<int>();
        }
        if (number < 0 || number >= Layers::kCount) {
            Error("expected a layer name or a number 0..31, got " + DescribeJson(layer));
        } else {
            object.SetLayer(number);
        }
    }
    Transform* transform = object.transform();
    if (description.contains("position")) {
        auto scope = Enter("position");
        // These are local values, relative to the parent, not world values.
        Vector3 position = transform->localPosition();
        Serializer<Vector3>::Read(description["position"], position, *this);
        transform->SetLocalPosition(position);
    }
    if (description.contains("rotation")) {
        auto scope = Enter("rotation");
        Quaternion rotation = transform->localRotation();
        Serializer<Quaternion>::Read(description["rotation"], rotation, *this);
        transform->SetLocalRotation(rotation);
    }
    if (description.contains("scale")) {
        auto scope = Enter("scale");
        Vector3 scale = transform->localScale();
        Serializer<Vector3>::Read(description["scale"], scale, *this);
        transform->SetLocalScale(scale);
    }
}

// Ids belong to one builder, so a prefab's ids do not mix with those of the file that instances
// it.
void ObjectBuilder::RegisterId(const Json& description, GameObject& object) {
    if (!description.contains("id")) {
        return;
    }
    auto scope = Enter("id");
    const Json& id = description["id"];
    // A slash is refused because ResolveReference splits at the first one: with "hero/ArmL" it
    // would look for the id "hero" and a child "ArmL".
    if (!id.is_string() || id.get<std::string>().empty() ||
        id.get<std::string>().find('/') != std::string::npos) {
        Error("expected an id text without '/', got " + DescribeJson(id));
        return;
    }
    // emplace does not overwrite, so the first object keeps the id and the second is reported.
    if (!ids_.emplace(id.get<std::string>(), &object).second) {
        Error("the id '" + id.get<std::string>() + "' is used twice in this file");
    }
}

// A faulty entry is reported and skipped, and the rest of the list is still built.
void ObjectBuilder::BuildComponents(const Json& list, GameObject& object) {
    if (!list.is_array()) {
        Error("expected a list of components, got " + DescribeJson(list));
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        auto scope = Enter(i);
        const Json& entry = list[i];
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            Error("expected {\"type\": name, \"fields\": {...}}, got " + DescribeJson(entry));
            continue;
        }
        CheckKeys(entry, kComponentKeys, *this, "a component");
        const std::string typeName = entry["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (type == nullptr || !type->isComponent() || !type->isCreatable()) {
            auto typeScope = Enter("type");
            Error(type == nullptr ? "unknown component type '" + typeName + "'"
                                  : "'" + typeName + "' is not a component that can be added");
            continue;
        }
        Component* component = nullptr;
        // An object already has its transform, so this entry sets fields on the existing one
        // instead of adding a second.
        if (typeName == "Transform") {
            component = object.transform();
        } else {
            component = object.AddComponent(*type);
        }
        if (entry.contains("enabled")) {
            auto enabledScope = Enter("enabled");
            bool enabled = true;
            Serializer<bool>::Read(entry["enabled"], enabled, *this);
            // The flag has an effect only on a Behaviour; for other components the value is read
            // and then dropped.
            if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
                behaviour->SetEnabled(enabled);
            }
        }
        if (entry.contains("fields")) {
            auto fieldsScope = Enter("fields");
            if (!entry["fields"].is_object()) {
                Error("expected an object of field values, got " + DescribeJson(entry["fields"]));
                continue;
            }
            // Only pointers and the current path are stored. The path lets ReadFields report a bad
            // value at its place in the file although the scopes have closed by then.
            pendingFields_.push_back(PendingFields{component, type, &entry["fields"], steps()});
        }
    }
}

void ObjectBuilder::BuildChildren(const Json& list, GameObject& object) {
    if (!list.is_array()) {
        Error("expected a list of child objects, got " + DescribeJson(list));
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        auto scope = Enter(i);
        // A child that fails returns null, which needs no handling here because its error is
        // already recorded.
        BuildObject(list[i], object.transform());
    }
}

// Used both for queued component fields and for overrides. The caller sets the path, and an
// unknown field does not stop the others from being read.
void ObjectBuilder::ReadComponentFields(Component& component, const TypeInfo& type, const Json& fields) {
    for (const auto& [key, value] : fields.items()) {
        auto scope = Enter(key);
        const FieldInfo* field = type.FindField(key);
        if (field == nullptr) {
            Error(type.name() + " has no field '" + key + "'");
            continue;
        }
        field->read(static_cast<Object*>(&component), value, *this);
    }
}

// The second pass, to be run once after the last BuildObject, when the ids of the file are known.
// Component fields go first so that overrides have the last word. Prefabs loaded while a field is
// read use builders of their own, so these queues do not grow during the loops.
void ObjectBuilder::ReadFields() {
    for (const PendingFields& pending : pendingFields_) {
        Revisit revisit(*this, pending.steps);
        ReadComponentFields(*pending.component, *pending.type, *pending.fields);
    }
    for (const PendingOverride& pending : pendingOverrides_) {
        Revisit revisit(*this, pending.steps);
        auto scope = Enter("overrides");
        ApplyOverrides(pending);
    }
    pendingFields_.clear();
    pendingOverrides_.clear();
    if (!deferred_.empty()) {
        // Placeholders resolve their references later against the file as it was loaded.
        auto ids = std::make_shared<Ids>(earlierIds_ != nullptr ? *earlierIds_ : Ids());
        // Written over the earlier ids, so on a clash this builder's object wins, in the same
        // order that FindId searches. The placeholders share one map, and it also serves
        // placeholders created while another one was being filled.
        for (const auto& [id, object] : ids_) {
            (*ids)[id] = object;
        }
        for (DeferredPrefab* content : deferred_) {
            content->SetIds(ids);
        }
        // Clearing drops the plain pointers, which are not needed once the ids are set.
        deferred_.clear();
    }
}

// Changes parts of one instance after it has been cloned. Entries run in list order, so a later
// one wins when two set the same value, and a faulty entry does not stop the next.
void ObjectBuilder::ApplyOverrides(const PendingOverride& pending) {
    const Json& list = *pending.overrides;
    if (!list.is_array()) {
        Error("expected a list of overrides, got " + DescribeJson(list));
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        auto scope = Enter(i);
        const Json& entry = list[i];
        if (!entry.is_object()) {
            Error("expected an override object, got " + DescribeJson(entry));
            continue;
        }
        CheckKeys(entry, kOverrideKeys, *this, "an override");
        GameObject* target = pending.instance;
        if (entry.contains("path")) {
            auto pathScope = Enter("path");
            const std::string path = entry["path"].is_string() ? entry["path"].get<std::string>() : "";
            // A path such as "Body/ArmL" is searched from the instance's root; without a path the
            // root itself is the target.
            Transform* found = path.empty() ? target->transform() : target->transform()->Find(path);
            if (found == nullptr) {
                Error("the prefab has no child '" + path + "'");
                continue;
            }
            target = found->gameObject();
        }
        ApplyCommon(entry, *target, true);
        // The root is left out because its state was settled by BuildObject from the instance's
        // own "active" key.
        if (entry.contains("active") && target != pending.instance) {
            target->SetActive(ReadActive(entry, target->activeSelf(), *this));
        }
        if (entry.contains("fields")) {
            const std::string typeName = entry.value("component", std::string());
            Component* component = nullptr;
            // Picks the first component with that type name, so a second one of the same type
            // cannot be reached by an override.
            for (const auto& candidate : target->components()) {
                if (candidate->typeName() == typeName) {
                    component = candidate.get();
                    break;
                }
            }
            const TypeInfo* type = component != nullptr ? TypeRegistry::Find(typeid(*component)) : nullptr;
            auto fieldsScope = Enter("fields");
            if (type == nullptr || !entry["fields"].is_object()) {
                Error("'" + target->name() + "' has no component '" + typeName + "' to override");
                continue;
            }
            // Read at once instead of queued, as this already runs in the second pass and ids can
            // be resolved.
            ReadComponentFields(*component, *type, entry["fields"]);
        }
    }
}

// Searches this builder's own ids first, then those of the file a placeholder came from. Failure
// is reported here, so callers just pass the null on.
GameObject* ObjectBuilder::FindId(const std::string& id) {
    if (auto it = ids_.find(id); it != ids_.end()) {
        return it->second;
    }
    if (earlierIds_ != nullptr) {
        if (auto it = earlierIds_->find(id); it != earlierIds_->end()) {
            // An entry that is found but null stands for an object that existed at load and has
            // been destroyed since, which gets a clearer message than an unknown id.
            if (it->second == nullptr) {
                Error("the object with the id '" + id +
                      "' was destroyed before this part of the file was built");
            }
            return it->second.get();
        }
    }
    Error("no object with the id '" + id + "' in this file");
    return nullptr;
}

// Handles the three kinds of reference in turn; the first key found with a text value decides. A
// null result always comes with an error in the list.
Object* ObjectBuilder::ResolveReference(const Json& reference) {
    if (reference.is_object() && reference.contains("ref") && reference["ref"].is_string()) {
        const std::string text = reference["ref"].get<std::string>();
        // "hero/Body/ArmL" splits into the id "hero" and the child path "Body/ArmL". Without a
        // slash, substr takes the whole text as the id.
        const size_t slash = text.find('/');
        const std::string id = text.substr(0, slash);
        GameObject* target = FindId(id);
        if (target == nullptr) {
            return nullptr;
        }
        // A placeholder has none of its template's children or components yet, so a reference to
        // it could not be relied on.
        if (target->hasDeferredContent()) {
            Error("'" + id + "' is built when it is first activated; nothing may refer to it or inside it");
            return nullptr;
        }
        if (slash == std::string::npos) {
            return target;
        }
        Transform* child = target->transform()->Find(text.substr(slash + 1));
        if (child == nullptr) {
            Error("'" + id + "' has no child '" + text.substr(slash + 1) + "'");
            return nullptr;
        }
        return child->gameObject();
    }
    if (reference.is_object() && reference.contains("asset") && reference["asset"].is_string()) {
        std::vector<LoadError> errors;
        Asset* asset = AssetDatabase::LoadAsset(reference["asset"].get<std::string>(), errors);
        if (asset == nullptr) {
            // The errors from inside the asset's file come first, then one at the place that
            // referred to it, so the reader sees both the cause and who needed it.
            Append(errors);
            Error("the asset '" + reference["asset"].get<std::string>() + "' could not be loaded");
        }
        return asset;
    }
    if (reference.is_object() && reference.contains("prefab") && reference["prefab"].is_string()) {
        std::vector<LoadError> errors;
        GameObject* prefab = AssetDatabase::LoadPrefab(reference["prefab"].get<std::string>(), errors);
        if (prefab == nullptr) {
            Append(errors);
            Error("the prefab '" + reference["prefab"].get<std::string>() + "' could not be loaded");
        }
        // This is the shared template itself, not a copy; Instantiate makes the copies.
        return prefab;
    }
    Error("expected a reference {\"ref\": id}, {\"asset\": path} or {\"prefab\": path}, got " +
          DescribeJson(reference));
    return nullptr;
}

} // namespace engine
