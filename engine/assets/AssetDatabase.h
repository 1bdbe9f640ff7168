#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/LoadContext.h"

namespace engine {

class Asset;
class GameObject;

// Loads and caches shared assets and prefab templates by content-relative path (for example
// "Assets/Game/Data/GameStateEvent.json"). Everything it holds lives until UnloadAll.
class AssetDatabase {
public:
    static void SetContentRoot(std::filesystem::path root);
    static const std::filesystem::path& contentRoot();
    // The file on disk for a content path. Paths leaving the content root are refused (empty).
    static std::filesystem::path FileOf(std::string_view contentPath);

    // An asset file: {"type": "GameEvent", "fields": {...}}. Null with errors filled on failure.
    static Asset* LoadAsset(std::string_view path, std::vector<LoadError>& errors);
    template <class T> static T* Load(std::string_view path);

    // A prefab file's template root (an inactive tree in the template scene, never woken).
    static GameObject* LoadPrefab(std::string_view path, std::vector<LoadError>& errors);

    // Adds an asset made in code under a path of its own.
    static Asset* Add(std::string path, std::unique_ptr<Asset> asset);
    static std::vector<Asset*> loadedAssets();
    static void UnloadAll();
};

// Deeper nesting than this is refused before anything recurses over the document.
constexpr int kMaxJsonDepth = 256;

// Reads a whole JSON file, reporting a missing file, a folder, a syntax error, a number out of
// range or nesting deeper than kMaxJsonDepth (with line and column).
bool ReadJsonFile(const std::filesystem::path& file, const std::string& label, Json& out,
                  std::vector<LoadError>& errors);
// The same checks on text already read.
bool ParseJsonText(const std::string& text, const std::string& label, Json& out,
                   std::vector<LoadError>& errors);

} // namespace engine

#include "engine/assets/Asset.h"

namespace engine {

template <class T> T* AssetDatabase::Load(std::string_view path) {
    std::vector<LoadError> errors;
    return dynamic_cast<T*>(LoadAsset(path, errors));
}

} // namespace engine
