/*
 * Saves a built ImGui font atlas to disk and restores it, so that the fonts need not be rasterised
 * again. The body is an AtlasValues block, the alpha pixels, the custom rectangles, then each
 * font's FontValues followed by its glyphs; Store writes this order and Load must read the same
 * one. Values are copied as raw bytes, so struct layout is part of the format. Load checks the
 * body in local storage before it touches the atlas, and tries to delete a file it rejects.
 */
#include "engine/render/FontAtlasCache.h"

#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include <imgui.h>

#include "engine/core/CacheFile.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Seal and Unseal both get this kind, which carries kFormatVersion; change the version whenever a
// stored struct or the order of the body changes.
constexpr CacheFile::Kind kKind{{'L', 'L', 'F', 'O', 'N', 'T', 'A', 'T'}, FontAtlasCache::kFormatVersion, 0,
                                "font atlas", "fonts"};
// Limits for numbers read from a file, applied before memory is allocated for them. At the largest
// side the pixels take 16384 * 16384 bytes, or 256 MiB.
constexpr int kMaxSide = 16384;
constexpr uint32_t kMaxGlyphs = 1u << 16;
constexpr uint32_t kMaxRects = 1024;
// ImGui keeps one UV entry per line width from 0 to the maximum, hence the extra one.
constexpr int kLines = IM_DRAWLIST_TEX_LINES_WIDTH_MAX + 1;

// The atlas's own values; pixels, rectangles and fonts follow it.
struct AtlasValues {
    int32_t width;
    int32_t height;
    ImVec2 uvScale;
    ImVec2 uvWhitePixel;
    ImVec4 uvLines[kLines];
    int32_t packIdMouseCursors;
    int32_t packIdLines;
    uint32_t rectCount;
    uint32_t fontCount;
};

struct FontValues {
    float fontSize;
    float scale;
    float ascent;
    float descent;
    int32_t metricsTotalSurface;
    ImWchar fallbackChar;
    ImWchar ellipsisChar;
    ImWchar dotChar;
    // With a 16-bit ImWchar the three characters take 6 bytes, and this fills the gap before
    // glyphCount. Store zeroes it through value-initialisation, so no indeterminate bytes reach
    // the file.
    uint16_t padding;
    uint32_t glyphCount;
};

// Rectangles are stored without their font pointer (the atlas has only plain ones).
struct RectValues {
    uint16_t width, height, x, y;
    uint32_t glyphId;
    float glyphAdvanceX;
    ImVec2 glyphOffset;
};

// Glyph arrays are copied whole, bit fields included, so a file suits only builds with the same
// ImFontGlyph layout.
static_assert(std::is_trivially_copyable_v<ImFontGlyph>, "glyphs are stored as bytes");

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

void PutBytes(std::vector<unsigned char>& bytes, const void* data, size_t size) {
    const size_t at = bytes.size();
    bytes.resize(at + size);
    // An empty array may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (size != 0) {
        std::memcpy(bytes.data() + at, data, size);
    }
}

template <class T> void Put(std::vector<unsigned char>& bytes, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    PutBytes(bytes, &value, sizeof(T));
}

// Reads values off the front of a byte range; fails for good once it runs short.
class Reader {
public:
    Reader(const unsigned char* begin, const unsigned char* end) : cursor_(begin), end_(end) {}
    template <class T> bool Get(T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        return Take(&value, sizeof(T));
    }
    bool Take(void* out, size_t size) {
        // Compares with the bytes left instead of advancing the cursor first, so a huge size
        // cannot run the pointer past the end. A failed read leaves the cursor where it was.
        if (static_cast<size_t>(end_ - cursor_) < size) {
            return false;
        }
        std::memcpy(out, cursor_, size);
        cursor_ += size;
        return true;
    }
    bool atEnd() const { return cursor_ == end_; }

private:
    const unsigned char* cursor_;
    const unsigned char* end_;
};

} // namespace

void FontAtlasCache::SetFolder(std::filesystem::path folder) {
    Folder() = std::move(folder);
}

const std::filesystem::path& FontAtlasCache::folder() {
    return Folder();
}

std::filesystem::path FontAtlasCache::PathOf(uint64_t key) {
    return folder() / ("fonts-" + CacheFile::Hex(key) + ".bin");
}

// Returns true only once the atlas has been replaced; on false it is left untouched and the caller
// has to build it. The stored font count must equal `fonts`.
bool FontAtlasCache::Load(uint64_t key, ImFontAtlas& atlas, int fonts) {
    if (!enabled()) {
        return false;
    }
    const std::filesystem::path path = PathOf(key);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return false;
    }
    // Removing the file keeps a later start from meeting the same damage; if the removal fails,
    // that is ignored.
    const auto reject = [&path](const std::string& why) {
        Log::Warning("Fonts: the stored atlas " + path.string() + " is " + why +
                     "; rasterising the fonts again");
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return false;
    };
    const std::optional<std::vector<unsigned char>> file = CacheFile::Read(path);
    if (!file) {
        return reject("unreadable");
    }
    std::string why;
    const std::optional<std::span<const unsigned char>> payload = CacheFile::Unseal(*file, kKind, key, why);
    if (!payload) {
        return reject(why);
    }
    Reader reader(payload->data(), payload->data() + payload->size());
    AtlasValues values{};
    // Get comes first, so the fields are judged only after they have been read. The sides must be
    // positive before the casts to size_t below, where a negative one would turn into a huge size.
    if (!reader.Get(values) || values.width <= 0 || values.height <= 0 || values.width > kMaxSide ||
        values.height > kMaxSide || values.rectCount > kMaxRects ||
        values.fontCount != static_cast<uint32_t>(fonts)) {
        return reject("broken (its texture or font counts are wrong)");
    }
    std::vector<unsigned char> pixels(static_cast<size_t>(values.width) * static_cast<size_t>(values.height));
    std::vector<ImFontAtlasCustomRect> rects(values.rectCount);
    if (!reader.Take(pixels.data(), pixels.size())) {
        return reject("truncated");
    }
    for (ImFontAtlasCustomRect& rect : rects) {
        RectValues stored{};
        if (!reader.Get(stored)) {
            return reject("truncated");
        }
        rect.Width = stored.width;
        rect.Height = stored.height;
        rect.X = stored.x;
        rect.Y = stored.y;
        rect.GlyphID = stored.glyphId;
        rect.GlyphAdvanceX = stored.glyphAdvanceX;
        rect.GlyphOffset = stored.glyphOffset;
    }
    const auto validRect = [&rects](int32_t id) {
        // ImGui uses -1 for a rectangle that was not registered; other ids index CustomRects, so
        // with 2 rectangles only 0 and 1 pass.
        return id == -1 || (id >= 0 && id < static_cast<int32_t>(rects.size()));
    };
    if (!validRect(values.packIdMouseCursors) || !validRect(values.packIdLines)) {
        return reject("broken (its rectangles are wrong)");
    }
    struct Font {
        FontValues values;
        std::vector<ImFontGlyph> glyphs;
    };
    std::vector<Font> read(values.fontCount);
    for (Font& font : read) {
        // The count is checked before the resize, so a garbled number cannot request more than
        // 65536 glyphs for a font.
        if (!reader.Get(font.values) || font.values.glyphCount == 0 || font.values.glyphCount > kMaxGlyphs) {
            return reject("broken (a font's glyph count is wrong)");
        }
        font.glyphs.resize(font.values.glyphCount);
        if (!reader.Take(font.glyphs.data(), font.glyphs.size() * sizeof(ImFontGlyph))) {
            return reject("truncated");
        }
        for (const ImFontGlyph& glyph : font.glyphs) {
            // The lookup tables are indexed by codepoint.
            if (glyph.Codepoint > IM_UNICODE_CODEPOINT_MAX) {
                return reject("broken (a glyph's codepoint is out of range)");
            }
        }
    }
    // Leftover bytes mean that the counts and the contents disagree, even though each read
    // succeeded.
    if (!reader.atEnd()) {
        return reject("longer than its contents");
    }

    // No rejection happens past this point. Clear destroys the atlas's previous fonts, so ImFont
    // pointers taken from it earlier become invalid.
    atlas.Clear();
    atlas.TexWidth = values.width;
    atlas.TexHeight = values.height;
    atlas.TexUvScale = values.uvScale;
    atlas.TexUvWhitePixel = values.uvWhitePixel;
    std::memcpy(atlas.TexUvLines, values.uvLines, sizeof(values.uvLines));
    atlas.PackIdMouseCursors = values.packIdMouseCursors;
    atlas.PackIdLines = values.packIdLines;
    for (const ImFontAtlasCustomRect& rect : rects) {
        atlas.CustomRects.push_back(rect);
    }
    // The atlas frees its pixels and fonts through ImGui's allocator, so they must come from
    // IM_ALLOC and IM_NEW, not from plain new or a vector's buffer.
    atlas.TexPixelsAlpha8 = static_cast<unsigned char*>(IM_ALLOC(pixels.size()));
    std::memcpy(atlas.TexPixelsAlpha8, pixels.data(), pixels.size());
    for (const Font& stored : read) {
        ImFont* font = IM_NEW(ImFont);
        font->ContainerAtlas = &atlas;
        font->FontSize = stored.values.fontSize;
        font->Scale = stored.values.scale;
        font->Ascent = stored.values.ascent;
        font->Descent = stored.values.descent;
        font->MetricsTotalSurface = stored.values.metricsTotalSurface;
        font->FallbackChar = stored.values.fallbackChar;
        font->EllipsisChar = stored.values.ellipsisChar;
        font->DotChar = stored.values.dotChar;
        for (const ImFontGlyph& glyph : stored.glyphs) {
            font->Glyphs.push_back(glyph);
        }
        // Must follow the glyph copy: the codepoint tables are derived from Glyphs and are not
        // stored.
        font->BuildLookupTable();
        atlas.Fonts.push_back(font);
    }
    // ImFontAtlas::IsBuilt tests this flag, so without it the restored atlas would count as not
    // built.
    atlas.TexReady = true;
    return true;
}

void FontAtlasCache::Store(uint64_t key, const ImFontAtlas& atlas) {
    // Call this after the atlas is built and before its texture data is cleared; without alpha
    // pixels there is nothing to store.
    if (!enabled() || atlas.TexPixelsAlpha8 == nullptr) {
        return;
    }
    std::vector<unsigned char> bytes = CacheFile::Begin();
    // Avoids regrowth while the pixels are added; rectangles and glyphs may still enlarge the
    // buffer.
    bytes.reserve(bytes.size() + sizeof(AtlasValues) +
                  static_cast<size_t>(atlas.TexWidth) * static_cast<size_t>(atlas.TexHeight));
    AtlasValues values{};
    values.width = atlas.TexWidth;
    values.height = atlas.TexHeight;
    values.uvScale = atlas.TexUvScale;
    values.uvWhitePixel = atlas.TexUvWhitePixel;
    std::memcpy(values.uvLines, atlas.TexUvLines, sizeof(values.uvLines));
    values.packIdMouseCursors = atlas.PackIdMouseCursors;
    values.packIdLines = atlas.PackIdLines;
    values.rectCount = static_cast<uint32_t>(atlas.CustomRects.Size);
    values.fontCount = static_cast<uint32_t>(atlas.Fonts.Size);
    Put(bytes, values);
    PutBytes(bytes, atlas.TexPixelsAlpha8,
             static_cast<size_t>(atlas.TexWidth) * static_cast<size_t>(atlas.TexHeight));
    for (const ImFontAtlasCustomRect& rect : atlas.CustomRects) {
        // RectValues has no place for a font pointer, so such an atlas is given up before anything
        // is written to disk.
        if (rect.Font != nullptr) {
            return; // glyphs drawn into a font by hand are not kept
        }
        Put(bytes, RectValues{rect.Width, rect.Height, rect.X, rect.Y, rect.GlyphID, rect.GlyphAdvanceX,
                              rect.GlyphOffset});
    }
    for (const ImFont* font : atlas.Fonts) {
        FontValues stored{};
        stored.fontSize = font->FontSize;
        stored.scale = font->Scale;
        stored.ascent = font->Ascent;
        stored.descent = font->Descent;
        stored.metricsTotalSurface = font->MetricsTotalSurface;
        stored.fallbackChar = font->FallbackChar;
        stored.ellipsisChar = font->EllipsisChar;
        stored.dotChar = font->DotChar;
        stored.glyphCount = static_cast<uint32_t>(font->Glyphs.Size);
        Put(bytes, stored);
        PutBytes(bytes, font->Glyphs.Data, static_cast<size_t>(font->Glyphs.Size) * sizeof(ImFontGlyph));
    }
    // Sealing waits until the body is complete; Load unseals with the same kind and key before it
    // reads a value.
    CacheFile::Seal(bytes, kKind, key);
    if (!CacheFile::WriteAtomically(PathOf(key), bytes)) {
        // Limits the warning to one per run, although each later call still tries to write.
        static bool warned = false;
        if (!warned) {
            warned = true;
            Log::Warning("Fonts: could not keep the font atlas in " + folder().string() +
                         "; the fonts are rasterised again at every start");
        }
        return;
    }
    // Trimming follows a successful write, so a failed one does not cost an older atlas. The
    // prefix must match the one in PathOf.
    CacheFile::KeepNewest(folder(), "fonts-", kKeptAtlases);
}

} // namespace engine
