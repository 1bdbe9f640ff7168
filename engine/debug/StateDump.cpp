/*
 * Holds a process-wide table of named providers and turns it into one JSON object on demand.
 * Nothing is evaluated at registration; Collect runs the providers, and WriteFile saves what it
 * returns.
 */
#include "engine/debug/StateDump.h"

#include <exception>
#include <fstream>
#include <map>

namespace engine {

namespace {
std::map<std::string, StateDump::Provider>& providers() {
    // The map's sorted keys give the sections their name order.
    static std::map<std::string, StateDump::Provider> table;
    return table;
}
} // namespace

void StateDump::Add(std::string name, Provider provider) {
    providers()[std::move(name)] = std::move(provider);
}

void StateDump::Remove(const std::string& name) {
    providers().erase(name);
}

bool StateDump::Has(const std::string& name) {
    return providers().contains(name);
}

std::vector<std::string> StateDump::sectionNames() {
    std::vector<std::string> names;
    for (const auto& [name, provider] : providers()) {
        names.push_back(name);
    }
    return names;
}

void StateDump::Clear() {
    providers().clear();
}

StateDump::Json StateDump::Collect() {
    Json out = Json::object();
    for (const auto& [name, provider] : providers()) {
        // Caught per section, so one failure leaves the others intact. Providers must not remove
        // sections, as this loop is iterating the table.
        try {
            out[name] = provider();
        } catch (const std::exception& error) {
            out[name] = Json{{"error", error.what()}};
        }
    }
    return out;
}

bool StateDump::WriteFile(const std::filesystem::path& file, std::string& error) {
    const Json snapshot = Collect();
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (!stream) {
        error = "cannot write the dump to " + file.string();
        return false;
    }
    stream << snapshot.dump(2) << '\n';
    // Pushes buffered bytes out now, so a full disk shows up in the check below.
    stream.flush();
    if (!stream) {
        error = "writing the dump to " + file.string() + " failed";
        return false;
    }
    return true;
}

} // namespace engine
