#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The 32 layer names of the project (index 0 is "Default"). Loaded from the project settings; an
// unnamed layer has an empty name.
class Layers {
public:
    static constexpr int kCount = 32;
    static int NameToLayer(std::string_view name); // -1 when unknown
    static const std::string& LayerToName(int layer);
    static void SetName(int layer, std::string name);
    static void ResetNames();
};

// A set of layers as bits (bit n = layer n).
struct LayerMask {
    uint32_t value = 0;

    static LayerMask Everything() { return LayerMask{0xFFFFFFFFu}; }
    static LayerMask Of(int layer) { return LayerMask{1u << layer}; }
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1u << layer)) != 0; }
    friend bool operator==(LayerMask, LayerMask) = default;
};

} // namespace engine
