/*
 * Gives each listed team its fixed name; a value outside the enum falls past the switch to an
 * empty one.
 */
#include "Assets/Game/Scripts/TeamType.h"

std::string_view ToString(TeamType team) {
    switch (team) {
    case TeamType::None:
        return "None";
    case TeamType::Player:
        return "Player";
    case TeamType::Opponent1:
        return "Opponent1";
    case TeamType::Opponent2:
        return "Opponent2";
    case TeamType::Opponent3:
        return "Opponent3";
    }
    return "";
}
