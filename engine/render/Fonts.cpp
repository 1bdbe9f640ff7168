#include "engine/render/Fonts.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <imgui.h>

#include "engine/core/Log.h"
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
};

FontState& state() {
    static FontState fonts;
    return fonts;
}

// A font file read once for all its sizes; the atlas borrows the bytes.
std::vector<char>& FileBytes(const char* file) {
    static std::map<std::string, std::vector<char>> files;
    std::vector<char>& bytes = files[file];
    if (bytes.empty()) {
        std::ifstream stream(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }
    return bytes;
}

ImFont* Load(ImFontAtlas& atlas, const char* file, float size, float dpiScale) {
    static const ImWchar kAscii[] = {0x0020, 0x007E, 0};
    ImFontConfig config;
    // Oversampling only sharpens the drawn glyphs, not their metrics: headless runs skip it.
    config.OversampleH = size <= 22.0f && !Application::isHeadless() ? 2 : 1;
    config.OversampleV = 1;
    config.PixelSnapH = true;
    const ImWchar* ranges = size <= kLatinUpTo ? atlas.GetGlyphRangesDefault() : kAscii;
    std::vector<char>& bytes = FileBytes(file);
    if (bytes.empty()) {
        return atlas.AddFontFromFileTTF(file, size * dpiScale, &config, ranges); // reports the failure
    }
    config.FontDataOwnedByAtlas = false;
    return atlas.AddFontFromMemoryTTF(bytes.data(), static_cast<int>(bytes.size()), size * dpiScale, &config,
                                      ranges);
}
} // namespace

const std::vector<float>& Fonts::bakedSizes() {
    static const std::vector<float> sizes = {16.0f, 22.0f, 30.0f, 40.0f, 56.0f, 80.0f};
    return sizes;
}

void Fonts::Build(float dpiScale) {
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
    } else {
        for (float size : bakedSizes()) {
            s.baked.push_back(
                {size, Load(atlas, kRegularFile, size, dpiScale), Load(atlas, kBoldFile, size, dpiScale)});
        }
    }
    atlas.Build();
    // ImGui's own widgets (the developer inspector) use the small regular face at screen size.
    io.FontDefault = s.baked.front().regular;
    io.FontGlobalScale = present ? 1.0f / dpiScale : 1.0f;
}

ImFont* Fonts::Get(float size, bool bold) {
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
    state() = FontState{};
}

} // namespace engine
