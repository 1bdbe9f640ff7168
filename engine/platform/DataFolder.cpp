/*
 * Chooses the folder for persistent data and creates it on demand. path() takes the first
 * non-empty answer from Resolve, trims its trailing separator and creates the folder if needed;
 * PathOf goes through path(), so it can create the folder too. The override is static state read
 * anew at each call, so changing it does not affect paths already handed out.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::filesystem::path& Override() {
    static std::filesystem::path folder;
    return folder;
}

// SDL answers with a trailing separator; without it the path compares equal to what callers build.
std::filesystem::path WithoutTrailingSeparator(std::filesystem::path folder) {
    // A trailing separator shows up as an empty filename: "/data/game/" becomes "/data/game",
    // while the root "/" stays as it is.
    if (!folder.has_filename() && folder.has_parent_path() && folder != folder.root_path()) {
        return folder.parent_path();
    }
    return folder;
}

std::filesystem::path SdlPreferencePath() {
    // SDL allocates the string, so it has to be released with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> sdlPath(SDL_GetPrefPath("LoopLegion", "LoopLegion"),
                                                             &SDL_free);
    if (!sdlPath) {
        return {};
    }
    return std::filesystem::path(sdlPath.get());
}

std::filesystem::path HomeFallback() {
    const char* home = std::getenv("HOME");
    // With HOME unset or empty, the path becomes relative to the current directory:
    // ./.local/share/looplegion.
    const std::filesystem::path base = (home != nullptr && *home != '\0') ? home : ".";
    return base / ".local" / "share" / "looplegion";
}

std::filesystem::path Resolve() {
    if (!Override().empty()) {
        return Override();
    }
    if (const char* fromEnvironment = std::getenv(DataFolder::kEnvironmentVariable);
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    if (std::filesystem::path sdlPath = SdlPreferencePath(); !sdlPath.empty()) {
        return sdlPath;
    }
    return HomeFallback();
}

} // namespace

std::filesystem::path DataFolder::path() {
    const std::filesystem::path folder = WithoutTrailingSeparator(Resolve());
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::filesystem::create_directories(folder, error);
        if (error) {
            Log::Error("Cannot create the data folder " + folder.string() + ": " + error.message());
        }
    }
    return folder;
}

std::filesystem::path DataFolder::PathOf(std::string_view fileName) {
    return path() / fileName;
}

void DataFolder::SetOverride(std::filesystem::path folder) {
    Override() = std::move(folder);
}

void DataFolder::ClearOverride() {
    Override().clear();
}

} // namespace engine
