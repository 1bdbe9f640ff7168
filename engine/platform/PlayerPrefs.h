#pragma once

#include <cstdint>
#include <string>

namespace engine {

class PreferenceStore;

// The game's stored preferences: one process-wide PreferenceStore over "prefs.json" in the data
// folder, created at first use. Main thread only.
class PlayerPrefs {
public:
    static constexpr const char* kFileName = "prefs.json";

    static bool HasKey(const std::string& key);
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
    static void SetInt(const std::string& key, std::int32_t value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Forgets the table; the next use reads the file again from the data folder of that moment.
    static void Reload();
    // The store behind the facade (loaded on demand).
    static PreferenceStore& store();
};

} // namespace engine
