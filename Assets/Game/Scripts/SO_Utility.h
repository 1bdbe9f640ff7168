#pragma once

#include <optional>
#include <string>

// Text helpers for shared data assets.
class SO_Utility {
public:
    // The text with its first character upper-cased. A missing text throws std::invalid_argument
    // naming "input"; an empty one throws it with "input cannot be empty".
    static std::string FirstCharToUpper(const std::optional<std::string>& input);
};
