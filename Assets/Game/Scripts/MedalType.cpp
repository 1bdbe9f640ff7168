/*
 * Maps a medal grade to its text name.
 */
#include "Assets/Game/Scripts/MedalType.h"

std::string_view ToString(MedalType medal) {
    switch (medal) {
    case MedalType::Bronze:
        return "Bronze";
    case MedalType::Silver:
        return "Silver";
    case MedalType::Gold:
        return "Gold";
    }
    // Reached only by a value outside the enum, such as a cast 3.
    return "";
}
