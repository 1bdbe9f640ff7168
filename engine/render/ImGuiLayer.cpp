#include "engine/render/ImGuiLayer.h"

#include <algorithm>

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
};

LayerState& state() {
    static LayerState layer;
    return layer;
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
