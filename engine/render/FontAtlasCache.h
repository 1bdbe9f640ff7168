#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

struct ImFontAtlas;

namespace engine {

// Keeps a built ImGui font atlas on disk (the rasterised texture, every font's metrics and glyphs)
// so later starts skip reading and rasterising the font files. The file is named by a key over
// everything the build reads (font files by path, size and time, the sizes, pixel density,
// oversampling, the ImGui version) and checked before use: length, format, key, a checksum of
// the contents, and every count and codepoint against what the atlas can hold.
class FontAtlasCache {
public:
    // An empty folder switches the cache off (the default: tests build every time).
    static void SetFolder(std::filesystem::path folder);
    static const std::filesystem::path& folder();
    static bool enabled() { return !folder().empty(); }

    static std::filesystem::path PathOf(uint64_t key);
    // Fills an empty atlas with the stored one and returns true; false when there is none or it
    // fails a check (logged with why, then removed). `fonts` is how many fonts the caller expects.
    static bool Load(uint64_t key, ImFontAtlas& atlas, int fonts);
    // Keeps a built atlas (written to a temporary file renamed into place; a failure is logged).
    static void Store(uint64_t key, const ImFontAtlas& atlas);

    static constexpr uint32_t kFormatVersion = 1;
    // A megabyte each: a few pixel densities are kept, the oldest removed past this many.
    static constexpr size_t kKeptAtlases = 3;
};

} // namespace engine
