#pragma once

#include <cstdint>
#include <string_view>

// A side of the territory game. The text name doubles as the key of team records.
enum class TeamType : std::uint8_t {
    None = 0,
    Player = 1,
    Opponent1 = 2,
    Opponent2 = 3,
    Opponent3 = 4,
};

// The member name exactly ("Opponent2"), with no prefix.
std::string_view ToString(TeamType team);
