/*
 * Checks that a font atlas loaded from the cache folder is byte for byte the one that rasterising
 * gives, that old atlases are dropped, and that a damaged file is refused with a reason and then
 * replaced. Each test calls Start repeatedly, which shuts the fonts down and brings them up again
 * under the current cache folder and pixel density. Its result is a snapshot of the atlas, so
 * equality between two starts is the proof. The cache folder is static state that must be set
 * before a start and cleared afterwards.
 */
#include "engine/render/FontAtlasCache.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <imgui.h>

#include "engine/render/Fonts.h"
#include "engine/render/ImGuiLayer.h"

#include "tests/engine/render/RenderFixture.h"
#include "tests/support/CacheFileBytes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace render_tests {
namespace {

namespace fs = std::filesystem;
using engine::FontAtlasCache;
using engine::Fonts;
using engine::ImGuiLayer;
using testing_support::Bytes;
using testing_support::kEnvelope;
using testing_support::kKeyAt;
using testing_support::Poke;
using testing_support::ReadBytes;
using testing_support::Reseal;
using testing_support::WriteBytes;

// After the cache file's envelope, the atlas's values (the font count at 1100: 2 ints, 2 + 2 vec2s,
// 64 vec4s, 2 ints and the rectangle count before it).
constexpr size_t kFontCountAt = kEnvelope + 8 + 16 + 64 * 16 + 8 + 4;

// Takes a count of elements, not of bytes, and copies their memory as it stands, so it suits only
// plain data without pointers that differ from run to run.
template <class T> void Append(Bytes& out, const T* data, size_t count) {
    const auto* raw = reinterpret_cast<const unsigned char*>(data);
    out.insert(out.end(), raw, raw + count * sizeof(T));
}

// Everything text layout and drawing read from the atlas, as bytes.
Bytes AtlasBytes() {
    // Reads from the current ImGui context, so one must exist and its atlas must still hold its
    // pixels.
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    Bytes out;
    Append(out, &atlas.TexWidth, 1);
    Append(out, &atlas.TexHeight, 1);
    // The alpha texture has one byte for each pixel, so width times height is its size in bytes.
    Append(out, atlas.TexPixelsAlpha8, static_cast<size_t>(atlas.TexWidth * atlas.TexHeight));
    Append(out, &atlas.TexUvScale, 1);
    Append(out, &atlas.TexUvWhitePixel, 1);
    Append(out, atlas.TexUvLines, IM_ARRAYSIZE(atlas.TexUvLines));
    for (const ImFont* font : atlas.Fonts) {
        Append(out, font->Glyphs.Data, static_cast<size_t>(font->Glyphs.Size));
        Append(out, font->IndexAdvanceX.Data, static_cast<size_t>(font->IndexAdvanceX.Size));
        Append(out, font->IndexLookup.Data, static_cast<size_t>(font->IndexLookup.Size));
        // The fallback glyph is a pointer, whose address would differ between starts, so its
        // advance is recorded instead, with -1 when there is none.
        const float values[] = {font->FallbackAdvanceX,
                                font->FontSize,
                                font->Scale,
                                font->Ascent,
                                font->Descent,
                                font->FallbackGlyph != nullptr ? font->FallbackGlyph->AdvanceX : -1.0f};
        Append(out, values, IM_ARRAYSIZE(values));
        const ImWchar chars[] = {font->FallbackChar, font->EllipsisChar, font->DotChar};
        Append(out, chars, IM_ARRAYSIZE(chars));
        Append(out, &font->MetricsTotalSurface, 1);
        Append(out, font->Used4kPagesMap, IM_ARRAYSIZE(font->Used4kPagesMap));
    }
    return out;
}

// Each test gets an empty folder, but the cache does not use it until the test hands it over,
// which leaves room for a reference start without a cache.
class FontAtlasStore : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (!fs::exists(Fonts::kRegularFile) || !fs::exists(Fonts::kBoldFile)) {
            // Skipping returns from SetUp at once, yet TearDown still runs; the folder path is
            // then empty, which TearDown checks before removing it.
            GTEST_SKIP() << "fonts-dejavu-core is not installed";
        }
        folder = testing_support::MakeTempFolder("ll_font_cache");
    }
    void TearDown() override {
        ImGuiLayer::Shutdown();
        // An empty path turns the cache off, so that later tests do not write into a folder that
        // is about to go.
        FontAtlasCache::SetFolder({});
        if (!folder.empty()) {
            fs::remove_all(folder);
        }
        RenderFixture::TearDown();
    }
    // A fresh start of the fonts: the atlas and text measured with it. The interface layer frees the
    // atlas pixels once they are uploaded, so they are read from a context of the test's own; then
    // the interface starts on the same store and draws.
    static Bytes Start() {
        // The interface layer's fonts and context have to go first, since the steps below make a
        // context and build the fonts in it.
        ImGuiLayer::Shutdown();
        ImGui::CreateContext();
        Fonts::Build(engine::Screen::dpiScale());
        Fonts::Finish();
        Bytes bytes = AtlasBytes();
        // The text holds letters beyond ASCII and is wrapped at 200 pixels, so the measured size
        // depends on glyph lookup, advances and line breaking.
        const ImVec2 size =
            Fonts::Get(30.0f, true)->CalcTextSizeA(30.0f, 400.0f, 200.0f, "Level 12 · Héllo…");
        Append(bytes, &size, 1);
        Fonts::Shutdown();
        ImGui::DestroyContext();
        std::string error;
        // A fatal assertion cannot be used here because the function returns a value.
        EXPECT_TRUE(ImGuiLayer::Initialize(false, error)) << error;
        ImGuiLayer::BeginFrame();
        ImGui::GetForegroundDrawList()->AddText(Fonts::Get(22.0f), 22.0f, ImVec2(4, 4), IM_COL32_WHITE, "42");
        ImGuiLayer::EndFrame();
        return bytes;
    }
    // Meant for moments when the folder holds exactly one atlas. With none it fails the test and
    // returns an empty path, so that the front of an empty list is never read.
    fs::path StoredFile() const {
        std::vector<fs::path> files(fs::directory_iterator(folder), fs::directory_iterator{});
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? fs::path() : files.front();
    }

    fs::path folder;
};

TEST_F(FontAtlasStore, AStoredAtlasIsTheBuiltOne) {
    const Bytes reference = Start();
    EXPECT_TRUE(fs::is_empty(folder)) << "no folder set, nothing kept";
    FontAtlasCache::SetFolder(folder);
    // This start finds no file, so it rasterises and stores; the next one loads what was stored.
    EXPECT_EQ(Start(), reference);
    const fs::path file = StoredFile();
    // Created after the storing start, so it hears the loading one alone. A refused file logs a
    // warning, so silence shows that the file was accepted.
    testing_support::LogCapture log;
    EXPECT_EQ(Start(), reference) << "loaded from " << file;
    EXPECT_TRUE(log.lines().empty());
    ASSERT_FALSE(Fonts::usingFallback());
    engine::Screen::SetDpiScale(2.0f);
    const Bytes sharp = Start();
    EXPECT_NE(sharp, reference);
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(folder), fs::directory_iterator{}).size(), 2u)
        << "another pixel density is another atlas";
    EXPECT_EQ(Start(), sharp);
}

TEST_F(FontAtlasStore, OnlyTheNewestAtlasesAreKept) {
    FontAtlasCache::SetFolder(folder);
    // Gathers each file the first time it is seen, including ones deleted later. Four densities
    // give four entries, and the front one belongs to density 1.
    std::vector<fs::path> kept;
    for (float density : {1.0f, 1.5f, 2.0f, 3.0f}) {
        engine::Screen::SetDpiScale(density);
        Start();
        std::vector<fs::path> now(fs::directory_iterator(folder), fs::directory_iterator{});
        for (const fs::path& file : now) {
            if (std::find(kept.begin(), kept.end(), file) == kept.end()) {
                kept.push_back(file);
            }
        }
    }
    const std::vector<fs::path> left(fs::directory_iterator(folder), fs::directory_iterator{});
    EXPECT_EQ(left.size(), FontAtlasCache::kKeptAtlases);
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_FALSE(fs::exists(kept.front())) << "the oldest goes";
}

TEST_F(FontAtlasStore, DamagedFilesAreRasterisedAgainWithAReason) {
    // The damage is applied to the bytes of a good file, and the reason is a piece of the warning
    // that must follow.
    struct Case {
        const char* name;
        std::function<void(Bytes&)> damage;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", [](Bytes& b) { b.clear(); }, "truncated"},
        {"cut short", [](Bytes& b) { b.resize(b.size() / 2); }, "truncated"},
        {"longer than written", [](Bytes& b) { b.push_back(7); }, "longer than it says"},
        {"not ours", [](Bytes& b) { b[1] = 'X'; }, "not a font atlas file"},
        {"another key", [](Bytes& b) { b[kKeyAt] ^= 1; }, "for other fonts"},
        {"a pixel changed", [](Bytes& b) { b[b.size() / 3] ^= 0x10; }, "checksum"},
        {"forged font count",
         [](Bytes& b) {
             // Resealing makes the checksum fit the altered bytes, so the file gets past that
             // check and the one on the count itself is reached.
             Poke<uint32_t>(b, kFontCountAt, 3);
             Reseal(b);
         },
         "font counts are wrong"},
        {"forged codepoint",
         [](Bytes& b) {
             // The last glyph of the last font sits at the end of the file; its codepoint bits
             // are the first word's upper 30 bits.
             const size_t at = b.size() - sizeof(ImFontGlyph);
             uint32_t word;
             // Copied out and back as bytes, since the codepoint is a bit field and the offset
             // need not be aligned for a 32-bit read.
             std::memcpy(&word, b.data() + at, sizeof(word));
             // Fills the 30 codepoint bits, giving 0x3FFFFFFF, and keeps the two flag bits below
             // them as they were.
             word |= 0xFFFFFFFCu;
             Poke(b, at, word);
             Reseal(b);
         },
         "codepoint"},
    };
    // Built before a folder is set, so the reference cannot have come from a file.
    const Bytes reference = Start();
    FontAtlasCache::SetFolder(folder);
    Start();
    const fs::path file = StoredFile();
    const Bytes good = ReadBytes(file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case damages its own copy, so the damage does not add up.
        Bytes bytes = good;
        c.damage(bytes);
        WriteBytes(file, bytes);
        testing_support::LogCapture log;
        EXPECT_EQ(Start(), reference);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.reason))
            << (log.lines().empty() ? "nothing logged" : log.lines()[0].text);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "rasterising the fonts again"));
        // The same bytes come back under the same name, which also means the fonts rasterise to
        // the same result each time.
        EXPECT_EQ(ReadBytes(file), good) << "the rebuilt atlas is stored again";
    }
}

} // namespace
} // namespace render_tests
