#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/FaultPoint.h"

namespace engine {

// Whole-file access on the local file system. Failures are logged and reported by the return value;
// nothing throws. Main thread only.
class File {
public:
    static bool Exists(const std::filesystem::path& path);
    // nullopt when the file is missing or unreadable. The bytes come back unchanged (no newline mapping).
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
    // Atomic replace: a temporary file in the same folder is written, synced and renamed over the
    // target, then the folder is synced. On failure before the rename the previous file is left
    // untouched; a failed folder sync fails the write too.
    static bool WriteAllText(const std::filesystem::path& path, std::string_view text);
    // Appends through an O_APPEND descriptor, creating the file if needed, with no user-space
    // buffering. Not atomic: a crash may cut the text short.
    static bool AppendText(const std::filesystem::path& path, std::string_view text);
    // True when the file existed and was removed.
    static bool Delete(const std::filesystem::path& path);
    // Renames, replacing the target; copies and removes when the folders are on different devices.
    static bool Move(const std::filesystem::path& from, const std::filesystem::path& to);
    // Copies a damaged file aside as <name>.<YYYYMMDD-HHMMSS UTC>.<suffix> next to it, never
    // overwriting an earlier copy. The copy appears whole or not at all, is synced like a write and
    // read back; returns its path, or nullopt (nothing left behind, the reason in `problem`) when it
    // cannot be made. Logs nothing: the caller says in one line what it does instead.
    static std::optional<std::filesystem::path> CopyToSideline(const std::filesystem::path& path,
                                                               std::string_view suffix = "corrupt",
                                                               std::string* problem = nullptr);

    // Test hook: makes every following WriteAllText stop at the given point (FaultPoint::None to undo).
    static void SetFaultInjection(FaultPoint point);
};

} // namespace engine
