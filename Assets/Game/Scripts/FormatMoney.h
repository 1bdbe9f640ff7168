#pragma once

#include <string>

// A price label: "$" and the amount rounded to a whole number (halves away from zero).
std::string FormatPrice(float amount);
