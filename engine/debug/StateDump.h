#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The end-of-run snapshot behind --dump: named sections, each produced by a provider that engine
// and game code register. Sections come out in name order so dumps of equal runs compare equal.
// Process-wide; main thread only.
class StateDump {
public:
    using Json = nlohmann::json;
    using Provider = std::function<Json()>;

    // Adds the section, or replaces the provider of one with that name.
    static void Add(std::string name, Provider provider);
    static void Remove(const std::string& name);
    static bool Has(const std::string& name);
    static std::vector<std::string> sectionNames();
    static void Clear();

    // Runs every provider. One that throws yields {"error": message} in its section.
    static Json Collect();
    // Collects and writes pretty-printed JSON; false with `error` set when the file cannot be written.
    static bool WriteFile(const std::filesystem::path& file, std::string& error);
};

} // namespace engine
