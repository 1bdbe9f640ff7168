#pragma once

#include <cstdint>

// Kind of a capturable item; only Main items repaint the map when captured.
enum class CapturableItemType : std::uint8_t {
    None = 0,
    Main = 1,
    Small = 2,
    Human = 3,
};
