#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace fuzz {

// A data folder of the fuzzing process's own, with the log silenced: the targets check for
// crashes, hangs and broken properties, not for the (expected) complaints about bad input.
inline const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("ll_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        engine::DataFolder::SetOverride(path);
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return path;
    }();
    return folder;
}

// Empties the folder and writes the input as `name` in it.
inline std::filesystem::path WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = Folder();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::remove_all(entry.path());
    }
    const std::filesystem::path file = folder / name;
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

// Stops the process the way libFuzzer reports a finding.
[[noreturn]] inline void Broken(const char* property) {
    std::fprintf(stderr, "broken property: %s\n", property);
    std::abort();
}

} // namespace fuzz
