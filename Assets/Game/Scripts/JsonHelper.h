#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Vector3.h"

// A stored number as T; nlohmann::json::out_of_range when it does not fit T, where a plain cast
// would be undefined (1e300 as an int or a float) or silently wrong (2^32 + 1 as an int).
template <class T> T StoredNumber(const nlohmann::json& value) {
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        bool fits = true;
        if (value.is_number_float()) {
            const double number = value.get<double>();
            if constexpr (std::is_floating_point_v<T>) {
                fits = std::fabs(number) <= static_cast<double>(std::numeric_limits<T>::max());
            } else {
                const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
                fits = number == std::trunc(number) && number >= (std::is_signed_v<T> ? -limit : 0.0) &&
                       number < limit;
            }
        } else if constexpr (std::is_integral_v<T>) {
            if (value.is_number_unsigned()) {
                fits =
                    value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
            } else if (value.is_number_integer()) {
                const auto number = value.get<std::int64_t>();
                fits = number >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                       (number < 0 || static_cast<std::uint64_t>(number) <=
                                          static_cast<std::uint64_t>(std::numeric_limits<T>::max()));
            }
        }
        if (!fits) {
            throw nlohmann::json::out_of_range::create(406, "the number " + value.dump() + " does not fit",
                                                       &value);
        }
    }
    return value.get<T>();
}

// 3D vectors travel as {"x": .., "y": .., "z": ..} in stored values.
template <> struct nlohmann::adl_serializer<engine::Vector3> {
    static void to_json(nlohmann::json& json, const engine::Vector3& value) {
        json = {{"x", value.x}, {"y", value.y}, {"z", value.z}};
    }
    static void from_json(const nlohmann::json& json, engine::Vector3& value) {
        value = engine::Vector3(StoredNumber<float>(json.at("x")), StoredNumber<float>(json.at("y")),
                                StoredNumber<float>(json.at("z")));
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
        const nlohmann::json values = nlohmann::json::parse(json).at("Value");
        if constexpr (std::is_arithmetic_v<T>) {
            if (values.is_array()) {
                std::vector<T> out;
                for (const nlohmann::json& value : values) {
                    out.push_back(StoredNumber<T>(value));
                }
                return out;
            }
        }
        return values.get<std::vector<T>>();
    }
};
