#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/ContentHash.h"

namespace engine {

// Files of the caches kept in the data folder (and of content baked the same way).
namespace CacheFile {
// What a kept file is: it starts with `magic`, and is read only by a build writing the same
// `format` and `variant` (a second version its contents depend on, such as a library's; 0 when
// none). `what` and `inputs` name it in the reasons a file is refused ("not a <what> file", "for
// other <inputs>").
struct Kind {
    char magic[8];
    uint32_t format;
    uint32_t variant;
    const char* what;
    const char* inputs;
};
// The envelope at the start of every kept file: the kind, the key of the inputs it was made from,
// the length of what follows and a checksum of it.
struct Envelope {
    char magic[8];
    uint32_t format;
    uint32_t variant;
    uint64_t key;
    uint64_t payloadSize;
    uint64_t checksum;
};
static_assert(sizeof(Envelope) == 40, "the envelope is written as bytes");
// Room for the envelope; the contents are appended after it, then Seal fills it in.
std::vector<unsigned char> Begin();
void Seal(std::vector<unsigned char>& bytes, const Kind& kind, uint64_t key);
// The contents after the envelope (a view into `bytes`) of a file of `kind` made for `key`; nothing, with the reason in
// `why`, when the file is short, of another kind or version, for other inputs, or damaged.
std::optional<std::span<const unsigned char>> Unseal(const std::vector<unsigned char>& bytes, const Kind& kind,
                                                 uint64_t key, std::string& why);

// The whole file; nothing when it does not exist or cannot be read.
std::optional<std::vector<unsigned char>> Read(const std::filesystem::path& file);
// Writes a temporary file beside it (named for this process, so two starts never share one) and
// renames it into place, so a reader never sees half a file; makes the folder when missing. Not
// synced: a file cut short by a crash is caught by its reader's checks. False on any failure
// (nothing is left behind).
bool WriteAtomically(const std::filesystem::path& file, const std::vector<unsigned char>& bytes);
// Sixteen hex digits, for file names.
std::string Hex(uint64_t value);
// Removes the oldest files of `folder` whose names start with `prefix` (by last write) until at
// most `count` are left, so files made for older content or other settings do not pile up.
void KeepNewest(const std::filesystem::path& folder, const std::string& prefix, size_t count);
} // namespace CacheFile

} // namespace engine
