#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Vector3.h"

// 3D vectors travel as {"x": .., "y": .., "z": ..} in stored values.
template <> struct nlohmann::adl_serializer<engine::Vector3> {
    static void to_json(nlohmann::json& json, const engine::Vector3& value) {
        json = {{"x", value.x}, {"y", value.y}, {"z", value.z}};
    }
    static void from_json(const nlohmann::json& json, engine::Vector3& value) {
        value =
            engine::Vector3(json.at("x").get<float>(), json.at("y").get<float>(), json.at("z").get<float>());
    }
};

// The array wrapper every stored value is encoded with: {"Value": [ ... ]}.
class JsonHelper {
public:
    template <class T> struct Wrapper {
        std::vector<T> Value;
    };

    template <class T> static std::string ToJson(const std::vector<T>& array, bool prettyPrint) {
        const nlohmann::json json = {{"Value", array}};
        return prettyPrint ? json.dump(4) : json.dump();
    }

    // Throws nlohmann::json::exception when the text is not a wrapper of T values.
    template <class T> static std::vector<T> FromJson(const std::string& json) {
        return nlohmann::json::parse(json).at("Value").get<std::vector<T>>();
    }
};
