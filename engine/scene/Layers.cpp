/*
 * Keeps the layer names in one table, built on first use, and looks them up in both directions.
 */
#include "engine/scene/Layers.h"

namespace engine {

namespace {

std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> initial;
        initial[0] = "Default";
        return initial;
    }();
    return names;
}

} // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty names, so without this check an empty name would match the first
    // of them.
    if (name.empty()) {
        return -1;
    }
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i) {
        if (names[i] == name) {
            return i;
        }
    }
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    // The function returns a reference, so the fallback must outlive the call.
    static const std::string none;
    return layer >= 0 && layer < kCount ? Names()[layer] : none;
}

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) {
        Names()[layer] = std::move(name);
    }
}

void Layers::ResetNames() {
    Names() = {};
    Names()[0] = "Default";
}

} // namespace engine
