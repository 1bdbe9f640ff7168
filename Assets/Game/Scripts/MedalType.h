#pragma once

#include <cstdint>
#include <string_view>

// Grade of a star medal. The text name is the object pool kind of that grade's medal.
enum class MedalType : std::uint8_t {
    Bronze = 0,
    Silver = 1,
    Gold = 2,
};

// The member name exactly ("Bronze", "Silver", "Gold").
std::string_view ToString(MedalType medal);
