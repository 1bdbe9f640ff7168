/*
 * Turns a JSON scene file into objects in a scene the caller supplies. The path is mapped to a
 * file and parsed, an ObjectBuilder creates the objects and then reads their fields, and the roots
 * get their active flags last, provided the builder holds no errors. Install hands this routine to
 * SceneManager. A failure comes back as false with readable text in error.
 */
#include "engine/assets/SceneLoader.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

constexpr size_t kMaxReportedErrors = 20;

std::string Describe(const std::vector<LoadError>& errors) {
    std::string out;
    for (size_t i = 0; i < errors.size() && i < kMaxReportedErrors; ++i) {
        if (i > 0) {
            out += '\n';
        }
        out += errors[i].ToString();
    }
    // With 23 errors, the first 20 are listed and the last line reads "(3 more problems)".
    if (errors.size() > kMaxReportedErrors) {
        out += "\n(" + std::to_string(errors.size() - kMaxReportedErrors) + " more problems)";
    }
    return out;
}

} // namespace

void SceneLoader::Install() {
    SceneManager::SetBuilder(&SceneLoader::Build);
}

bool SceneLoader::Build(Scene& scene, const std::string& path, std::string& error) {
    const std::filesystem::path file = AssetDatabase::FileOf(path);
    std::vector<LoadError> errors;
    if (file.empty()) {
        error = path + ": scene paths must stay inside the content folder";
        return false;
    }
    Json json;
    if (!ReadJsonFile(file, path, json, errors)) {
        error = Describe(errors);
        return false;
    }
    ObjectBuilder builder(path, scene);
    if (!json.is_object() || !json.contains("objects") || !json["objects"].is_array()) {
        builder.Error("expected {\"objects\": [...]}");
    } else {
        for (const auto& [key, unused] : json.items()) {
            // An unknown key is recorded without stopping the build, so one load can also report
            // problems in the objects, yet it still makes the load fail below.
            if (key != "objects" && key != "comment") {
                auto scope = builder.Enter(key);
                builder.Error("unknown key in a scene file");
            }
        }
        auto scope = builder.Enter("objects");
        const Json& objects = json["objects"];
        for (size_t i = 0; i < objects.size(); ++i) {
            auto itemScope = builder.Enter(i);
            builder.BuildObject(objects[i], nullptr);
        }
        builder.ReadFields();
    }
    if (!builder.ok()) {
        error = Describe(builder.errors());
        return false;
    }
    // Reached only without errors, so a failed load leaves its roots inactive.
    for (const auto& [root, active] : builder.roots()) {
        root->SetActive(active);
    }
    return true;
}

} // namespace engine
