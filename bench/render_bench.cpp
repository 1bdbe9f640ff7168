// Drawing cost of the demo scene grown to 500 renderers at 540x960. Needs a display (run it under
// xvfb-run for the software renderer); without one the GPU cases skip and only the CPU gathering runs.
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "engine/anim/AnimTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderListBuilder.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/PlayerLoop.h"

namespace {

constexpr size_t kRenderers = 500;

// Loads the demo and clones its props and soldiers around the view until 500 renderers draw.
bool LoadScaledDemo(std::string& error) {
    static bool loaded = false;
    static std::string failure;
    if (loaded) {
        error = failure;
        return failure.empty();
    }
    loaded = true;
    engine::AssetDatabase::SetContentRoot(LL_CONTENT_ROOT);
    engine::RegisterAnimTypes();
    engine::RegisterRenderTypes();
    engine::Random::InitState(1);
    if (!engine::SceneManager::LoadSceneNow("Assets/Demo/DemoScene.json", failure)) {
        error = failure;
        return false;
    }
    std::vector<engine::GameObject*> templates;
    for (const char* group : {"Props", "Squad"}) {
        for (engine::Transform* child : engine::GameObject::Find(group)->transform()->children()) {
            templates.push_back(child->gameObject());
        }
    }
    for (size_t i = 0; engine::MeshRenderer::enabledRenderers().size() < kRenderers; ++i) {
        const engine::GameObject& original = *templates[i % templates.size()];
        const engine::Vector3 at{engine::Random::Range(-5.0f, 5.0f), 0.0f,
                                 engine::Random::Range(-6.0f, 10.0f)};
        engine::Instantiate(original, at, original.transform()->rotation());
    }
    engine::PlayerLoop::RunFrames(1);
    // Registered once the scene's statics exist, so it runs before they go at exit.
    std::atexit([] { engine::PlayerLoop::ResetState(); });
    return true;
}

bool OpenWindow(benchmark::State& state) {
    std::string error;
    if (!LoadScaledDemo(error)) {
        state.SkipWithError(("the demo scene did not load: " + error).c_str());
        return false;
    }
    if (engine::Graphics::hasWindow()) {
        return true;
    }
    engine::GraphicsOptions options;
    options.headless = false;
    options.vsync = false;
    if (!engine::Graphics::Initialize(options, error)) {
        state.SkipWithError(("no window, skipped: " + error).c_str());
        return false;
    }
    std::atexit([] { engine::Graphics::Shutdown(); });
    return true;
}

void DrawDemo(benchmark::State& state, float renderScale) {
    if (!OpenWindow(state)) {
        return;
    }
    engine::RenderSettings::SetRenderScale(renderScale);
    for (auto _ : state) {
        engine::Graphics::DrawFrameNow();
        glFinish(); // the software renderer works until here
    }
    const engine::RenderStats& stats = engine::Graphics::lastFrameStats();
    state.counters["renderers"] = static_cast<double>(engine::MeshRenderer::enabledRenderers().size());
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["instances"] = stats.meshInstances;
    state.counters["shadows"] = stats.shadowInstances;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    engine::RenderSettings::SetRenderScale(1.0f);
}

void BM_DrawDemo500(benchmark::State& state) {
    DrawDemo(state, 1.0f);
}
BENCHMARK(BM_DrawDemo500)->Unit(benchmark::kMillisecond);

void BM_DrawDemo500HalfScale(benchmark::State& state) {
    DrawDemo(state, 0.5f);
}
BENCHMARK(BM_DrawDemo500HalfScale)->Unit(benchmark::kMillisecond);

// The CPU side alone: culling, sorting and line and particle geometry for the main camera.
void BM_GatherDemo500(benchmark::State& state) {
    std::string error;
    if (!LoadScaledDemo(error)) {
        state.SkipWithError(("the demo scene did not load: " + error).c_str());
        return;
    }
    engine::RenderList list;
    for (auto _ : state) {
        engine::RenderListBuilder::Build(*engine::Camera::main(), list);
        benchmark::DoNotOptimize(list.opaque.data());
    }
    state.counters["draws"] = static_cast<double>(list.opaque.size() + list.transparent.size());
}
BENCHMARK(BM_GatherDemo500)->Unit(benchmark::kMicrosecond);

// The same after the caches were filled with other data, as in the game's window, where each frame
// follows the frame limiter's wait, the rasteriser's threads and the X server.
void BM_GatherDemo500Cold(benchmark::State& state) {
    std::string error;
    if (!LoadScaledDemo(error)) {
        state.SkipWithError(("the demo scene did not load: " + error).c_str());
        return;
    }
    constexpr size_t kEvictBytes = size_t{64} << 20;
    std::vector<unsigned char> other(kEvictBytes, 1);
    engine::RenderList list;
    unsigned sum = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (size_t i = 0; i < other.size(); i += 64) {
            sum += ++other[i];
        }
        state.ResumeTiming();
        engine::RenderListBuilder::Build(*engine::Camera::main(), list);
        benchmark::DoNotOptimize(list.opaque.data());
    }
    benchmark::DoNotOptimize(sum);
    state.counters["draws"] = static_cast<double>(list.opaque.size() + list.transparent.size());
}
BENCHMARK(BM_GatherDemo500Cold)->Unit(benchmark::kMicrosecond);

} // namespace
