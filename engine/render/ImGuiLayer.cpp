#include "engine/render/ImGuiLayer.h"

#include <algorithm>
#include <cstdint>

#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "engine/render/Fonts.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
struct LayerState {
    bool initialized = false;
    bool withWindow = false;
    bool frameActive = false;
    Window::ListenerId listener = 0;
    GLuint fontTexture = 0; // the atlas as one channel, in place of the backend's four
};

LayerState& state() {
    static LayerState layer;
    return layer;
}

// The atlas holds only coverage, but the OpenGL backend stores it as white RGBA: four times the
// memory, in the driver's copy too. One channel read as (1, 1, 1, coverage) samples the same.
GLuint UploadCoverage(const ImFontAtlas& atlas) {
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.TexWidth, atlas.TexHeight, 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.TexPixelsAlpha8);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    return texture;
}

// The backend's own texture keeps its name (the backend deletes it at shutdown) but not its storage.
void ShrinkToOneTexel(GLuint texture) {
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, texture);
    const unsigned char white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
}

// Once the atlas is on the GPU (or, headless, never will be), its pixels and the font files'
// copies it took are only memory: glyph metrics live in the fonts. Called outside ImGui's frame,
// after the backend made its texture; a rebuilt atlas has pixels again and goes through this anew.
void ReleaseFontPixels(LayerState& s) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    if (atlas.TexPixelsAlpha8 == nullptr && atlas.TexPixelsRGBA32 == nullptr) {
        return;
    }
    if (s.withWindow && atlas.TexPixelsAlpha8 != nullptr && !atlas.TexPixelsUseColors) {
        const GLuint coverage = UploadCoverage(atlas);
        const auto backends = static_cast<GLuint>(reinterpret_cast<intptr_t>(atlas.TexID));
        if (backends != 0 && backends != s.fontTexture) {
            ShrinkToOneTexel(backends);
        }
        if (s.fontTexture != 0) {
            glDeleteTextures(1, &s.fontTexture);
        }
        s.fontTexture = coverage;
        atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(coverage)));
    }
    atlas.ClearTexData();
    atlas.ClearInputData();
}
} // namespace

bool ImGuiLayer::Initialize(bool withWindow, std::string& error) {
    LayerState& s = state();
    if (s.initialized) {
        return true;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // no imgui.ini beside the binary
    io.LogFilename = nullptr;
    if (withWindow) {
        if (!ImGui_ImplSDL2_InitForOpenGL(Window::handle(), Window::glContext())) {
            error = "the ImGui SDL2 backend did not start";
            ImGui::DestroyContext();
            return false;
        }
        if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
            error = "the ImGui OpenGL 3 backend did not start";
            ImGui_ImplSDL2_Shutdown();
            ImGui::DestroyContext();
            return false;
        }
        s.listener =
            Window::AddEventListener([](const SDL_Event& event) {
                Fonts::Finish(); // the backend queues input through ImGui's allocator
                ImGui_ImplSDL2_ProcessEvent(&event);
            });
    }
    // Last, after the backends have made their allocations: the atlas may be rasterised on a
    // thread until the first frame.
    Fonts::Build(Screen::dpiScale());
    s.withWindow = withWindow;
    // The backend's texture is made now rather than in the first frame, so that its passing
    // four-channel copy of the atlas comes and goes before the scene is loaded. An atlas still
    // being rasterised goes on while the scene loads instead, and the first frame makes it.
    if (withWindow && !Fonts::rasterising() && !ImGui_ImplOpenGL3_CreateDeviceObjects()) {
        error = "the ImGui OpenGL 3 backend could not make its shaders";
        Window::RemoveEventListener(s.listener);
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        return false;
    }
    if (!Fonts::rasterising()) {
        ReleaseFontPixels(s);
    }
    s.initialized = true;
    return true;
}

void ImGuiLayer::Shutdown() {
    LayerState& s = state();
    if (!s.initialized) {
        return;
    }
    Fonts::Finish();
    if (s.frameActive) {
        ImGui::EndFrame();
    }
    if (s.withWindow) {
        Window::RemoveEventListener(s.listener);
        if (s.fontTexture != 0) {
            glDeleteTextures(1, &s.fontTexture);
        }
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
    }
    ImGui::DestroyContext();
    Fonts::Shutdown();
    s = LayerState{};
}

bool ImGuiLayer::isInitialized() {
    return state().initialized;
}

void ImGuiLayer::BeginFrame() {
    LayerState& s = state();
    if (!s.initialized || s.frameActive) {
        return;
    }
    Fonts::Finish();
    if (s.withWindow) {
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
    } else {
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
        io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
    }
    ReleaseFontPixels(s);
    ImGui::NewFrame();
    s.frameActive = true;
}

void ImGuiLayer::EndFrame() {
    LayerState& s = state();
    if (!s.frameActive) {
        return;
    }
    ImGui::Render();
    if (s.withWindow) {
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    }
    s.frameActive = false;
}

bool ImGuiLayer::frameActive() {
    return state().frameActive;
}

} // namespace engine
