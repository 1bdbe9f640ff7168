#pragma once

#include <cstdint>
#include <string>

// A settings panel's identity; its text name prefixes the panel's save keys and names it on the
// settings bus.
enum class PanelIDs : std::int32_t {
    Camera = 0,
    Control = 1,
    Default1 = 2,
    Default2 = 3,
    Default3 = 4,
    Default4 = 5,
    Default5 = 6,
};

std::string PanelName(PanelIDs id);
