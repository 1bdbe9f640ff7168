#include "engine/assets/AssetDatabase.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/assets/Asset.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

struct DatabaseState {
    std::filesystem::path root = std::filesystem::current_path();
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets;
    std::map<std::string, ObjectId, std::less<>> prefabs;
    std::set<std::string, std::less<>> loadingPrefabs;
};

DatabaseState& State() {
    static DatabaseState state;
    return state;
}

} // namespace

bool ReadJsonFile(const std::filesystem::path& file, const std::string& label, Json& out,
                  std::vector<LoadError>& errors) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        errors.push_back(LoadError{label, "", "the file cannot be opened"});
        return false;
    }
    std::stringstream buffer;
    buffer << stream.rdbuf();
    const std::string text = buffer.str();
    try {
        out = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // Turn the byte offset into a line and column a person can find.
        size_t line = 1;
        size_t column = 1;
        for (size_t i = 0; i < std::min(error.byte, text.size()) && i + 1 < error.byte; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        errors.push_back(LoadError{label, "",
                                   "not valid JSON at line " + std::to_string(line) + ", column " +
                                       std::to_string(column)});
        return false;
    }
    return true;
}

void AssetDatabase::SetContentRoot(std::filesystem::path root) {
    State().root = std::move(root);
}

const std::filesystem::path& AssetDatabase::contentRoot() {
    return State().root;
}

std::filesystem::path AssetDatabase::FileOf(std::string_view contentPath) {
    const std::filesystem::path path(contentPath);
    if (path.is_absolute()) {
        return path.lexically_normal();
    }
    const std::filesystem::path normal = path.lexically_normal();
    if (normal.empty() || *normal.begin() == "..") {
        return {};
    }
    return State().root / normal;
}

Asset* AssetDatabase::LoadAsset(std::string_view path, std::vector<LoadError>& errors) {
    DatabaseState& state = State();
    if (auto it = state.assets.find(path); it != state.assets.end()) {
        return it->second.get();
    }
    const std::string label(path);
    const std::filesystem::path file = FileOf(path);
    if (file.empty()) {
        errors.push_back(LoadError{label, "", "asset paths must stay inside the content folder"});
        return nullptr;
    }
    Json json;
    if (!ReadJsonFile(file, label, json, errors)) {
        return nullptr;
    }
    ObjectBuilder context(label, *SceneManager::templateScene());
    if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
        context.Error("expected {\"type\": name, \"fields\": {...}}");
        errors = context.errors();
        return nullptr;
    }
    for (const auto& [key, unused] : json.items()) {
        if (key != "type" && key != "fields" && key != "comment") {
            auto scope = context.Enter(key);
            context.Error("unknown key in an asset file");
        }
    }
    const std::string typeName = json["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (type == nullptr || !type->isAsset() || !type->isCreatable()) {
        auto scope = context.Enter("type");
        context.Error(type == nullptr ? "unknown asset type '" + typeName + "'"
                                      : "'" + typeName + "' is not an asset type");
        errors = context.errors();
        return nullptr;
    }
    std::unique_ptr<Object> created = type->Create();
    auto* asset = dynamic_cast<Asset*>(created.get());
    if (asset == nullptr) {
        context.Error("'" + typeName + "' does not make an asset");
        errors = context.errors();
        return nullptr;
    }
    created.release();
    asset->path_ = label;
    // Listed before its fields are read, so assets may refer to each other in a cycle.
    state.assets.emplace(label, std::unique_ptr<Asset>(asset));
    if (json.contains("fields")) {
        auto scope = context.Enter("fields");
        const Json& fields = json["fields"];
        if (!fields.is_object()) {
            context.Error("expected an object of field values, got " + DescribeJson(fields));
        } else {
            for (const auto& [key, value] : fields.items()) {
                auto fieldScope = context.Enter(key);
                const FieldInfo* field = type->FindField(key);
                if (field == nullptr) {
                    context.Error(typeName + " has no field '" + key + "'");
                    continue;
                }
                field->read(static_cast<Object*>(asset), value, context);
            }
        }
    }
    if (!context.ok()) {
        errors = context.errors();
        state.assets.erase(label);
        return nullptr;
    }
    asset->OnAssetLoaded();
    if (std::vector<LoadError> problems = asset->LoadProblems(); !problems.empty()) {
        errors = std::move(problems);
        state.assets.erase(label);
        return nullptr;
    }
    return asset;
}

GameObject* AssetDatabase::LoadPrefab(std::string_view path, std::vector<LoadError>& errors) {
    DatabaseState& state = State();
    if (auto it = state.prefabs.find(path); it != state.prefabs.end()) {
        if (auto* cached = dynamic_cast<GameObject*>(Object::Resolve(it->second))) {
            return cached;
        }
        state.prefabs.erase(it);
    }
    const std::string label(path);
    if (state.loadingPrefabs.contains(label)) {
        errors.push_back(LoadError{label, "", "the prefab contains itself"});
        return nullptr;
    }
    const std::filesystem::path file = FileOf(path);
    if (file.empty()) {
        errors.push_back(LoadError{label, "", "prefab paths must stay inside the content folder"});
        return nullptr;
    }
    Json json;
    if (!ReadJsonFile(file, label, json, errors)) {
        return nullptr;
    }
    state.loadingPrefabs.insert(label);
    ObjectBuilder builder(label, *SceneManager::templateScene());
    GameObject* root = builder.BuildObject(json, nullptr);
    builder.ReadFields();
    state.loadingPrefabs.erase(label);
    if (!builder.ok() || root == nullptr) {
        errors = builder.errors();
        for (const auto& [object, active] : builder.roots()) {
            object->DestroyImmediate();
        }
        return nullptr;
    }
    root->SetActive(builder.roots().front().second);
    state.prefabs.emplace(label, root->id());
    return root;
}

Asset* AssetDatabase::Add(std::string path, std::unique_ptr<Asset> asset) {
    Asset* added = asset.get();
    added->path_ = path;
    State().assets[std::move(path)] = std::move(asset);
    return added;
}

std::vector<Asset*> AssetDatabase::loadedAssets() {
    std::vector<Asset*> out;
    for (const auto& [path, asset] : State().assets) {
        out.push_back(asset.get());
    }
    return out;
}

void AssetDatabase::UnloadAll() {
    DatabaseState& state = State();
    state.assets.clear();
    for (const auto& [path, id] : state.prefabs) {
        if (Object* object = Object::Resolve(id)) {
            object->DestroyImmediate();
        }
    }
    state.prefabs.clear();
}

} // namespace engine
