#pragma once

#include <string>

namespace Assets::Game::Scripts::UI {

// The shortest text that reads back as the same float, never in exponent form below 10^7:
// 10 shows as "10", 12.5 as "12.5", 100000 as "100000".
std::string FormatFloat(float value);

// Rounded to a whole number, halves away from zero: 2.5 shows as "3", -0.2 as "0".
std::string FormatNoDecimals(float value);

} // namespace Assets::Game::Scripts::UI
