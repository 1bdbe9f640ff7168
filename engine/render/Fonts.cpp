#include "engine/render/Fonts.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <thread>
#include <map>
#include <string>
#include <vector>

#include <imgui.h>

#include "engine/core/CacheFile.h"
#include "engine/core/Log.h"
#include "engine/render/FontAtlasCache.h"
#include "engine/time/Application.h"

namespace engine {

namespace {
// Big sizes carry ASCII only (numbers and short words), keeping the atlas small.
constexpr float kLatinUpTo = 40.0f;

struct Baked {
    float size = 0.0f;
    ImFont* regular = nullptr;
    ImFont* bold = nullptr;
};

struct FontState {
    std::vector<Baked> baked;
    bool fallback = false;
    // Rasterises the atlas while the scene loads; joined before anything reads the atlas.
    std::thread rasteriser;
    std::optional<uint64_t> storeKey; // the atlas to keep once it is done
};

FontState& state() {
    static FontState fonts;
    return fonts;
}

constexpr ImWchar kAscii[] = {0x0020, 0x007E, 0};
// Part of the stored atlas's key: raise it whenever the fonts are set up differently below.
constexpr int kAtlasVersion = 1;

// A font file read once for all its sizes; the atlas borrows the bytes.
std::vector<char>& FileBytes(const char* file) {
    static std::map<std::string, std::vector<char>> files;
    std::vector<char>& bytes = files[file];
    if (bytes.empty()) {
        std::error_code error;
        const uintmax_t size = std::filesystem::file_size(file, error);
        std::ifstream stream(file, std::ios::binary);
        bytes.resize(error ? 0 : static_cast<size_t>(size));
        if (!stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
            bytes.clear();
        }
    }
    return bytes;
}

// Oversampling only sharpens the drawn glyphs, not their metrics: headless runs skip it.
int OversampleOf(float size) {
    return size <= 22.0f && !Application::isHeadless() ? 2 : 1;
}

const ImWchar* RangesOf(ImFontAtlas& atlas, float size) {
    return size <= kLatinUpTo ? atlas.GetGlyphRangesDefault() : kAscii;
}

ImFont* Load(ImFontAtlas& atlas, const char* file, float size, float dpiScale) {
    ImFontConfig config;
    config.OversampleH = OversampleOf(size);
    config.OversampleV = 1;
    config.PixelSnapH = true;
    const ImWchar* ranges = RangesOf(atlas, size);
    std::vector<char>& bytes = FileBytes(file);
    if (bytes.empty()) {
        return atlas.AddFontFromFileTTF(file, size * dpiScale, &config, ranges); // reports the failure
    }
    config.FontDataOwnedByAtlas = false;
    return atlas.AddFontFromMemoryTTF(bytes.data(), static_cast<int>(bytes.size()), size * dpiScale, &config,
                                      ranges);
}
// Everything the atlas is built from: the font files (by path, length and time, not read), each
// size with its oversampling and glyph ranges, the pixel density and the ImGui it is built for.
uint64_t AtlasKey(ImFontAtlas& atlas, float dpiScale) {
    ContentHash hash;
    hash.Value(kAtlasVersion);
    hash.Value(IMGUI_VERSION_NUM);
    hash.Value(sizeof(ImFont));
    hash.Value(sizeof(ImFontGlyph));
    for (const char* file : {Fonts::kRegularFile, Fonts::kBoldFile}) {
        std::error_code error;
        hash.Text(file);
        hash.Value(std::filesystem::file_size(file, error));
        hash.Value(std::filesystem::last_write_time(file, error).time_since_epoch().count());
    }
    hash.Value(dpiScale);
    for (float size : Fonts::bakedSizes()) {
        hash.Value(size);
        hash.Value(OversampleOf(size));
        for (const ImWchar* range = RangesOf(atlas, size); *range != 0; ++range) {
            hash.Value(*range);
        }
    }
    return hash.value();
}
} // namespace

const std::vector<float>& Fonts::bakedSizes() {
    static const std::vector<float> sizes = {16.0f, 22.0f, 30.0f, 40.0f, 56.0f, 80.0f};
    return sizes;
}

void Fonts::Finish() {
    FontState& s = state();
    if (s.rasteriser.joinable()) {
        s.rasteriser.join();
    }
    if (s.storeKey && ImGui::GetCurrentContext() != nullptr) {
        FontAtlasCache::Store(*s.storeKey, *ImGui::GetIO().Fonts);
    }
    s.storeKey.reset();
}

bool Fonts::rasterising() {
    return state().rasteriser.joinable();
}

void Fonts::Build(float dpiScale) {
    Finish();
    FontState& s = state();
    s.baked.clear();
    ImGuiIO& io = ImGui::GetIO();
    ImFontAtlas& atlas = *io.Fonts;
    atlas.Clear();
    const bool present = std::filesystem::exists(kRegularFile) && std::filesystem::exists(kBoldFile);
    s.fallback = !present;
    if (!present) {
        Log::Warning(std::string("Interface fonts missing (") + kRegularFile +
                     "); using ImGui's built-in font");
        ImFont* builtIn = atlas.AddFontDefault();
        for (float size : bakedSizes()) {
            s.baked.push_back({size, builtIn, builtIn});
        }
        atlas.Build();
    } else {
        const uint64_t key = AtlasKey(atlas, dpiScale);
        if (FontAtlasCache::Load(key, atlas, static_cast<int>(bakedSizes().size() * 2))) {
            for (size_t i = 0; i < bakedSizes().size(); ++i) {
                s.baked.push_back({bakedSizes()[i], atlas.Fonts[static_cast<int>(i * 2)],
                                   atlas.Fonts[static_cast<int>(i * 2 + 1)]});
            }
        } else {
            for (float size : bakedSizes()) {
                s.baked.push_back(
                    {size, Load(atlas, kRegularFile, size, dpiScale), Load(atlas, kBoldFile, size, dpiScale)});
            }
            s.storeKey = key;
            if (Application::isHeadless()) {
                // A headless process stays single-threaded: its allocations keep glibc's fast path,
                // which benchmarks and instruction counts rely on.
                atlas.Build();
                Finish();
            } else {
                // The windowed process is threaded anyway (the GL driver's workers). Only
                // stb_truetype and the atlas are touched on the way; the context waits for Finish.
                s.rasteriser = std::thread([&atlas] { atlas.Build(); });
            }
        }
    }
    // ImGui's own widgets (the developer inspector) use the small regular face at screen size.
    io.FontDefault = s.baked.front().regular;
    io.FontGlobalScale = present ? 1.0f / dpiScale : 1.0f;
}

ImFont* Fonts::Get(float size, bool bold) {
    Finish();
    const FontState& s = state();
    if (s.baked.empty()) {
        return nullptr;
    }
    for (const Baked& baked : s.baked) {
        if (baked.size >= size) {
            return bold ? baked.bold : baked.regular;
        }
    }
    return bold ? s.baked.back().bold : s.baked.back().regular;
}

bool Fonts::usingFallback() {
    return state().fallback;
}

void Fonts::Shutdown() {
    Finish();
    state() = FontState{};
}

} // namespace engine
