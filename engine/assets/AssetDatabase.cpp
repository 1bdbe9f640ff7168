/*
 * Turns content paths into cached assets and prefab templates, and holds the JSON reading they
 * share. A load looks in the cache, maps the path to a file with FileOf, parses the text after a
 * depth check, then builds through an ObjectBuilder that also gathers the errors. Assets are owned
 * here, while prefabs are kept as object ids because their trees live in the template scene. Loads
 * can nest, since a field or an instance may name another file, so the shared state is updated in
 * the middle of a load and not just at its end.
 */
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

// The content root starts as the working directory at first use. std::less<> lets the containers
// be searched with a string_view without building a string. Prefabs are held by id, so a template
// destroyed elsewhere is noticed instead of leaving a dangling pointer.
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

// "line L, column C" of a byte offset, for a person to find it.
std::string Where(const std::string& text, size_t byte) {
    size_t line = 1;
    size_t column = 1;
    for (size_t i = 0; i < std::min(byte, text.size()); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The offset of the first bracket opening deeper than kMaxJsonDepth, or npos.
size_t FirstTooDeep(const std::string& text) {
    // Works on raw text, before the parser runs. Brackets inside strings must not count, so the
    // scan tracks whether it is in one.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) {
                return i;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string::npos;
}

bool ReadJsonFile(const std::filesystem::path& file, const std::string& label, Json& out,
                  std::vector<LoadError>& errors) {
    std::error_code error;
    // Checked first because on some platforms a folder opens as a stream without complaint and
    // would fail later with a less useful message.
    if (std::filesystem::is_directory(file, error)) {
        errors.push_back(LoadError{label, "", "is a folder, not a file"});
        return false;
    }
    // Binary mode keeps the bytes as they are on disk, so the offsets that Where turns into lines
    // and columns match the file.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        errors.push_back(LoadError{label, "", "the file cannot be opened"});
        return false;
    }
    std::stringstream buffer;
    buffer << stream.rdbuf();
    if (stream.bad()) {
        errors.push_back(LoadError{label, "", "the file cannot be read"});
        return false;
    }
    return ParseJsonText(buffer.str(), label, out, errors);
}

bool ParseJsonText(const std::string& text, const std::string& label, Json& out,
                   std::vector<LoadError>& errors) {
    if (const size_t deep = FirstTooDeep(text); deep != std::string::npos) {
        errors.push_back(LoadError{label, "",
                                   "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels at " +
                                       Where(text, deep)});
        return false;
    }
    // The parse_error handler has to come before the one for its base class, or syntax errors
    // would be reported as numbers that are too large.
    try {
        out = Json::parse(text);
    } catch (const Json::parse_error& failure) {
        // The offset counts the bad character itself.
        errors.push_back(LoadError{
            label, "", "not valid JSON at " + Where(text, failure.byte > 0 ? failure.byte - 1 : 0)});
        return false;
    } catch (const Json::exception& failure) {
        // A number beyond the range of a double: the reader names the token, not its place.
        const std::string what = failure.what();
        // Takes the text between the first pair of single quotes: a message ending in '1e999'
        // gives 1e999. The place reported is the first occurrence of that token in the text.
        const size_t quote = what.find('\'');
        const std::string token =
            quote == std::string::npos ? "" : what.substr(quote + 1, what.find('\'', quote + 1) - quote - 1);
        const size_t at = token.empty() ? std::string::npos : text.find(token);
        errors.push_back(LoadError{label, "",
                                   "the number " + token + " is too large" +
                                       (at == std::string::npos ? "" : " at " + Where(text, at))});
        return false;
    }
    return true;
}

// Changes where later loads look; what is already cached stays listed under its path.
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
    // Normalising first settles inner steps: "a/../b" becomes "b" and is accepted, while
    // "a/../../b" becomes "../b" and is refused. Callers must test for the empty result before
    // opening anything.
    const std::filesystem::path normal = path.lexically_normal();
    if (normal.empty() || *normal.begin() == "..") {
        return {};
    }
    return State().root / normal;
}

// The cache key is the path text as passed, not its normalised form. Failures found once the file
// is parsed replace the content of errors instead of adding to it, so pass an empty list.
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
    // No object is built with this builder; it serves as the context for error paths and for
    // resolving references. It knows no ids, so a field may refer to assets and prefabs, but a
    // "ref" to a scene object is reported as an error.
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
    // The unique_ptr lets go only after the cast has succeeded, so an object of the wrong kind is
    // still destroyed on the error path.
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
    // Unknown keys and bad fields are gathered up to here, so one attempt reports them together.
    // The entry made before the fields were read has to go again, or the next call would return
    // the half-read asset as a cache hit.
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
        // A null result means the template was destroyed since it was cached; the stale entry is
        // dropped and the file is loaded afresh.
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
    // The mark stays until the fields are read, because both instances and field references can
    // call back into LoadPrefab. If A holds B and B holds A, the inner request for A finds the
    // mark and fails instead of recursing without end.
    state.loadingPrefabs.insert(label);
    ObjectBuilder builder(label, *SceneManager::templateScene());
    GameObject* root = builder.BuildObject(json, nullptr);
    builder.ReadFields();
    state.loadingPrefabs.erase(label);
    if (!builder.ok() || root == nullptr) {
        errors = builder.errors();
        // The builder does not own what it made, so a failed load has to remove its partial tree
        // from the template scene.
        for (const auto& [object, active] : builder.roots()) {
            object->DestroyImmediate();
        }
        return nullptr;
    }
    // The root was built switched off and its state only recorded; TreeCloner later reports a
    // template's state through rootWasActive.
    root->SetActive(builder.roots().front().second);
    state.prefabs.emplace(label, root->id());
    return root;
}

// The asset must not be null. One already listed under the same path is replaced and destroyed,
// which invalidates pointers to it.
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

// Pointers handed out by earlier loads are invalid afterwards. Prefab ids are resolved first
// because a template may already be gone.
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
