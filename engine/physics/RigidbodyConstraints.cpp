/*
 * Converts constraint flags to and from JSON through one name table that serves both directions.
 * Read takes a name, a list of names or an integer and assigns its output only once the whole
 * value has proved valid; a failure is reported to the load context instead. Write prefers a
 * single name and falls back to a list of single-axis names, which Read combines into the same
 * flags.
 */
#include "engine/physics/RigidbodyConstraints.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/physics/RigidbodyConstraintsSerializer.h"

namespace engine {

namespace {

constexpr std::array<std::pair<std::string_view, RigidbodyConstraints>, 10> kNames{{
    {"None", RigidbodyConstraints::None},
    {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
    {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
    {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
    {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
    {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
    {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
    {"FreezePosition", RigidbodyConstraints::FreezePosition},
    {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
    {"FreezeAll", RigidbodyConstraints::FreezeAll},
}};

// On failure `out` is left untouched and the error lists every accepted name.
bool ReadName(const Json& value, RigidbodyConstraints& out, LoadContext& context) {
    if (value.is_string()) {
        for (const auto& [name, flags] : kNames) {
            if (value.get<std::string>() == name) {
                out = flags;
                return true;
            }
        }
    }
    std::string names;
    for (const auto& [name, flags] : kNames) {
        names += (names.empty() ? "" : ", ") + std::string(name);
    }
    context.Error("expected a constraint flag (" + names + "), got " + DescribeJson(value));
    return false;
}

} // namespace

void Serializer<RigidbodyConstraints>::Read(const Json& value, RigidbodyConstraints& out,
                                            LoadContext& context) {
    if (value.is_number_integer()) {
        const auto bits = value.get<long long>();
        // Bit 0 belongs to no flag, so 1 is refused just like 128, while 6 (X and Y position)
        // passes.
        if (bits < 0 || (bits & ~static_cast<long long>(RigidbodyConstraints::FreezeAll)) != 0) {
            context.Error("constraint bits out of range: " + value.dump());
            return;
        }
        out = static_cast<RigidbodyConstraints>(bits);
        return;
    }
    if (value.is_array()) {
        // Collected apart from `out`, so one bad element leaves the old value in place. An empty
        // list gives None.
        RigidbodyConstraints combined = RigidbodyConstraints::None;
        for (size_t i = 0; i < value.size(); ++i) {
            auto scope = context.Enter(i);
            RigidbodyConstraints flag = RigidbodyConstraints::None;
            if (!ReadName(value[i], flag, context)) {
                return;
            }
            combined = combined | flag;
        }
        out = combined;
        return;
    }
    ReadName(value, out, context);
}

Json Serializer<RigidbodyConstraints>::Write(RigidbodyConstraints value) {
    for (const auto& [name, flags] : kNames) {
        if (flags == value) {
            return std::string(name);
        }
    }
    Json list = Json::array();
    for (const auto& [name, flags] : kNames) {
        const int bits = static_cast<int>(flags);
        // Keeps only single-bit entries: 116 (FreezePositionY and all rotations) has no name of
        // its own and is written as four axis names, with FreezeRotation (112) skipped because 112
        // & 111 isn't 0. None needs its own test, since it would pass the other two.
        if ((bits & (bits - 1)) == 0 && bits != 0 && HasAll(value, flags)) {
            list.push_back(std::string(name));
        }
    }
    return list;
}

} // namespace engine
