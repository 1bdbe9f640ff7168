/*
 * Turns time points into UTC text. Both formatters take their calendar fields from ToUtc, which
 * drops the fraction of a second; the ISO form works out the milliseconds separately.
 */
#include "engine/platform/Timestamp.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

std::tm ToUtc(std::chrono::system_clock::time_point time) {
    // floor rounds towards the past, so times before 1970 stay consistent: -0.25 s becomes second
    // -1 with 750 ms left over.
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return utc;
}

} // namespace

std::string FormatIso8601Utc(std::chrono::system_clock::time_point time) {
    const std::tm utc = ToUtc(time);
    const long long milliseconds =
        std::chrono::floor<std::chrono::milliseconds>(time - std::chrono::floor<std::chrono::seconds>(time))
            .count();
    // Sized for any tm values, so the compiler can prove nothing is cut.
    std::array<char, 96> text{};
    // tm counts years from 1900 and months from 0.
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02dT%02d:%02d:%02d.%03lldZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, milliseconds);
    return text.data();
}

std::string FormatCompactUtc(std::chrono::system_clock::time_point time) {
    const std::tm utc = ToUtc(time);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &utc);
    return text.data();
}

} // namespace engine
