#pragma once

#include <chrono>
#include <string>

namespace engine {

// UTC renderings of wall-clock times for event logs and file names.

// "2024-05-01T12:34:56.789Z": ISO-8601 with milliseconds.
std::string FormatIso8601Utc(std::chrono::system_clock::time_point time);
// "20240501-123456": sortable, safe in file names.
std::string FormatCompactUtc(std::chrono::system_clock::time_point time);

} // namespace engine
