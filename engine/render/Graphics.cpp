/*
 * Ties the window, scene renderer, interface layer and player loop together behind one static
 * state. Initialize brings them up in order and registers the per-frame steps; each frame then
 * begins the interface, draws the scene, and ends the interface, takes any requested screenshot
 * and swaps. A headless run has neither window nor renderer but still runs the interface steps.
 * Shutdown undoes it all and leaves the state fresh for another Initialize.
 */
#include "engine/render/Graphics.h"

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/ImGuiLayer.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/time/PlayerLoop.h"

namespace engine {

namespace {
struct GraphicsState {
    bool initialized = false;
    std::unique_ptr<GLSceneRenderer> renderer;
    std::vector<PlayerLoop::SystemId> systems;
    std::optional<std::filesystem::path> screenshot;
    std::string screenshotError;
    // Stays at zero, so lastFrameStats has something to refer to when there is no renderer.
    RenderStats noStats;
};

GraphicsState& state() {
    static GraphicsState graphics;
    return graphics;
}

void DrawScene() {
    GraphicsState& s = state();
    // There is no renderer in a headless run, and a lost window has nothing to draw on.
    if (s.renderer && !Window::lost()) {
        s.renderer->RenderFrame(Window::drawableWidth(), Window::drawableHeight());
    }
}

void Present() {
    GraphicsState& s = state();
    // Comes before the window checks so that a frame opened by BeginFrame is closed even when
    // nothing can be shown.
    ImGuiLayer::EndFrame();
    if (!Window::isOpen() || Window::lost()) {
        return;
    }
    // Taken before the swap, after which the back buffer's contents are undefined.
    if (s.screenshot) {
        if (!Screenshot::CaptureBackBuffer(*s.screenshot, Window::drawableWidth(), Window::drawableHeight(),
                                           s.screenshotError)) {
            s.screenshotError = s.screenshotError.empty() ? "the screenshot failed" : s.screenshotError;
        }
        // Dropped whether or not the capture worked, so screenshotPending turns false and
        // screenshotError tells the outcome. While the window is lost the request keeps waiting.
        s.screenshot.reset();
    }
    Window::SwapBuffers();
}
} // namespace

bool Graphics::Initialize(const GraphicsOptions& options, std::string& error) {
    GraphicsState& s = state();
    // A second call changes nothing and ignores its options.
    if (s.initialized) {
        return true;
    }
    if (options.headless) {
        Screen::SetSize(options.width, options.height);
    } else {
        WindowOptions window;
        window.title = options.title;
        window.width = options.width;
        window.height = options.height;
        window.vsync = options.vsync;
        if (!Window::Open(window, error)) {
            return false;
        }
        s.renderer = std::make_unique<GLSceneRenderer>();
        if (!s.renderer->Initialize(options.samples, error)) {
            // The renderer's GL objects need the context, so it goes before the window here and in
            // the failure path below.
            s.renderer.reset();
            Window::Close();
            return false;
        }
    }
    if (!ImGuiLayer::Initialize(!options.headless, error)) {
        s.renderer.reset();
        Window::Close();
        return false;
    }
    if (!options.headless) {
        s.systems.push_back(
            PlayerLoop::AddSystem(LoopPhase::FrameStart, kEventsOrder, "render.events", Window::PollEvents));
        s.systems.push_back(PlayerLoop::AddSystem(LoopPhase::Render, kSceneOrder, "render.scene", DrawScene));
    }
    s.systems.push_back(
        PlayerLoop::AddSystem(LoopPhase::Render, kBeginOrder, "render.begin", ImGuiLayer::BeginFrame));
    s.systems.push_back(PlayerLoop::AddSystem(LoopPhase::Render, kPresentOrder, "render.present", Present));
    s.initialized = true;
    return true;
}

void Graphics::Shutdown() {
    GraphicsState& s = state();
    // Removed first, so the loop cannot call a step whose renderer or window is gone.
    for (PlayerLoop::SystemId id : s.systems) {
        PlayerLoop::RemoveSystem(id);
    }
    ImGuiLayer::Shutdown();
    s.renderer.reset(); // before its context goes
    Window::Close();
    s = GraphicsState{};
}

bool Graphics::isInitialized() {
    return state().initialized;
}

bool Graphics::hasWindow() {
    return Window::isOpen();
}

// Only records the request; the next Present that has a usable window does the capture. A newer
// request replaces one still waiting.
void Graphics::RequestScreenshot(std::filesystem::path file) {
    GraphicsState& s = state();
    s.screenshotError.clear();
    if (!Window::isOpen()) {
        s.screenshotError = "a screenshot needs a window (this run is headless)";
        return;
    }
    s.screenshot = std::move(file);
}

bool Graphics::screenshotPending() {
    return state().screenshot.has_value();
}

const std::string& Graphics::screenshotError() {
    return state().screenshotError;
}

// Runs one whole frame outside the player loop, without polling window events.
void Graphics::DrawFrameNow() {
    ImGuiLayer::BeginFrame();
    DrawScene();
    Present();
}

// The reference points into the renderer when there is one, so it must not be kept past Shutdown.
const RenderStats& Graphics::lastFrameStats() {
    const GraphicsState& s = state();
    return s.renderer ? s.renderer->stats() : s.noStats;
}

} // namespace engine
