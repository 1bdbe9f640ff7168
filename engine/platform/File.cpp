/*
 * Reads, replaces, appends, moves and sets aside whole files with POSIX calls and std::filesystem.
 * WriteAllText and CopyToSideline follow the same path: WriteTemporary fills and syncs a temporary
 * file, a rename or hard link gives it the final name, and SyncFolder makes that name durable. The
 * injected fault is shared static state: BeforeRename acts in WriteAllText alone, while FolderSync
 * acts in SyncFolder and so reaches CopyToSideline too.
 */
#include "engine/platform/File.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/Timestamp.h"

namespace engine {

namespace {

FaultPoint& InjectedFault() {
    static FaultPoint point = FaultPoint::None;
    return point;
}

std::string ErrnoText() {
    // Call this straight after the failing call, because later calls may overwrite errno.
    return std::strerror(errno);
}

bool WriteFully(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // write() may accept only part of the data: if it takes 4096 of 10000 bytes, the loop
        // continues with the other 5904.
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Writes and syncs the temporary file; on failure returns what went wrong.
std::optional<std::string> WriteTemporary(const std::filesystem::path& temporary, std::string_view text) {
    // O_TRUNC clears whatever an interrupted earlier write left under the same temporary name.
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return "cannot create " + temporary.string() + ": " + ErrnoText();
    }
    std::optional<std::string> failure;
    if (!WriteFully(descriptor, text)) {
        failure = "writing " + temporary.string() + " failed: " + ErrnoText();
    } else if (::fsync(descriptor) != 0) {
        failure = "syncing " + temporary.string() + " failed: " + ErrnoText();
    }
    // The descriptor is closed on success and failure alike, but a close error is reported only
    // when nothing failed earlier, so the first cause is kept.
    if (::close(descriptor) != 0 && !failure) {
        failure = "closing " + temporary.string() + " failed: " + ErrnoText();
    }
    return failure;
}

// The rename is only durable once the folder entry itself reaches the disk.
bool SyncFolder(const std::filesystem::path& folder) {
    if (InjectedFault() == FaultPoint::FolderSync) {
        // WriteAllText prints errno when the sync fails, so the simulated failure has to supply
        // one.
        errno = EIO;
        return false;
    }
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

} // namespace

bool File::Exists(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload does not throw; a missing path, a folder or a path that cannot be
    // examined gives false.
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> File::ReadAllText(const std::filesystem::path& path) {
    if (!Exists(path)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return std::nullopt;
    }
    return text;
}

bool File::WriteAllText(const std::filesystem::path& path, std::string_view text) {
    // A bare name such as "save.dat" has no parent, so the current directory is the folder to
    // sync.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::filesystem::path temporary = path;
    // Appending to the full path keeps the temporary file in the target's folder, so the rename
    // does not have to cross file systems: save.dat is built as save.dat.tmp.
    temporary += ".tmp";

    if (const std::optional<std::string> failure = WriteTemporary(temporary, text)) {
        ::unlink(temporary.c_str());
        Log::Error("Cannot write " + path.string() + ": " + *failure + "; the previous file is unchanged");
        return false;
    }
    // Returns without unlinking, so the temporary file stays behind as it would after a real
    // crash.
    if (InjectedFault() == FaultPoint::BeforeRename) {
        Log::Error("Cannot write " + path.string() + ": simulated crash before the rename");
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved first, because unlink may change errno.
        const std::string reason = ErrnoText();
        ::unlink(temporary.c_str());
        Log::Error("Cannot write " + path.string() + ": replacing it failed: " + reason +
                   "; the previous file is unchanged");
        return false;
    }
    // The target already holds the new text here, so a false result does not always mean that the
    // previous file is still in place.
    if (!SyncFolder(folder)) {
        Log::Error("Cannot write " + path.string() + ": its folder could not be synced (" + ErrnoText() +
                   "), so the new contents may not survive a power loss");
        return false;
    }
    return true;
}

bool File::AppendText(const std::filesystem::path& path, std::string_view text) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        Log::Error("Cannot open " + path.string() + " for appending: " + ErrnoText());
        return false;
    }
    const bool written = WriteFully(descriptor, text);
    // Taken before close, which may change errno.
    const std::string reason = written ? "" : ErrnoText();
    ::close(descriptor);
    if (!written) {
        Log::Error("Cannot append to " + path.string() + ": " + reason);
    }
    return written;
}

bool File::Delete(const std::filesystem::path& path) {
    std::error_code error;
    // A missing file sets no error, so it returns false without a log line.
    const bool removed = std::filesystem::remove(path, error);
    if (error) {
        Log::Error("Cannot delete " + path.string() + ": " + error.message());
    }
    return removed;
}

bool File::Move(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    // rename cannot cross file systems. The source is removed only after the copy succeeded, and
    // if that removal fails the result is false with both files present.
    if (error == std::errc::cross_device_link) {
        error.clear();
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
        if (!error) {
            std::filesystem::remove(from, error);
        }
    }
    if (error) {
        Log::Error("Cannot move " + from.string() + " to " + to.string() + ": " + error.message());
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> File::CopyToSideline(const std::filesystem::path& path,
                                                          std::string_view suffix, std::string* problem) {
    // Puts the reason in problem when the caller asked for it, and gives the nullopt to return.
    const auto fail = [&](const std::string& reason) -> std::optional<std::filesystem::path> {
        if (problem != nullptr) {
            *problem = reason;
        }
        return std::nullopt;
    };
    const std::optional<std::string> bytes = ReadAllText(path);
    if (!bytes) {
        return fail("it cannot be read");
    }
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const std::string stem =
        path.filename().string() + "." + FormatCompactUtc(std::chrono::system_clock::now());
    std::filesystem::path temporary = path;
    // Differs from the ".tmp" of WriteAllText, so the two do not overwrite each other's temporary
    // file.
    temporary += ".sideline.tmp";
    if (const std::optional<std::string> failure = WriteTemporary(temporary, *bytes)) {
        ::unlink(temporary.c_str());
        return fail(*failure);
    }
    // Linking the finished copy under its name never replaces an earlier copy, and nobody ever
    // sees a copy that is not whole.
    constexpr int kMaxCopiesPerSecond = 100;
    std::optional<std::filesystem::path> sideline;
    // Stands only if all 100 names are taken; another link error replaces it.
    std::string reason = "too many copies this second";
    for (int attempt = 1; attempt <= kMaxCopiesPerSecond && !sideline; ++attempt) {
        std::string name = stem;
        // The first try has no number: <stem>.corrupt, then <stem>-2.corrupt, up to
        // <stem>-100.corrupt.
        if (attempt > 1) {
            name += '-';
            name += std::to_string(attempt);
        }
        name += '.';
        name += suffix;
        const std::filesystem::path candidate = folder / name;
        // link fails with EEXIST when the name is taken, which just leads to the next number;
        // another error ends the search.
        if (::link(temporary.c_str(), candidate.c_str()) == 0) {
            sideline = candidate;
        } else if (errno != EEXIST) {
            reason = "cannot create " + candidate.string() + ": " + ErrnoText();
            break;
        }
    }
    ::unlink(temporary.c_str());
    // The temporary name is gone by now, but the data lives on through the hard link if one was
    // made.
    if (!sideline) {
        return fail(reason);
    }
    // An unreadable copy yields nullopt, which compares unequal to bytes, so it is rejected like a
    // copy with different contents.
    if (!SyncFolder(folder) || ReadAllText(*sideline) != bytes) {
        ::unlink(sideline->c_str());
        return fail("the copy " + sideline->string() + " could not be synced and verified");
    }
    return sideline;
}

void File::SetFaultInjection(FaultPoint point) {
    InjectedFault() = point;
}

} // namespace engine
