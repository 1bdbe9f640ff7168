// Costs of the object model: update dispatch, Instantiate of a prefab, loading a large scene.
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/BaseTypes.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/PlayerLoop.h"

namespace {

// Update does a single addition, so the dispatch benchmark mostly measures the cost of reaching
// it.
class Spinner : public engine::Behaviour {
public:
    float speed = 1.0f;
    float angle = 0.0f;
    engine::Ref<Spinner> neighbour;
    void Update() override { angle += speed; }
};

// Each benchmark calls this first, and the library may run a benchmark function several times. The
// static flag keeps Spinner from being registered twice, while the resets run on every call.
void Setup() {
    engine::RegisterBaseTypes();
    static bool registered = false;
    if (!registered) {
        registered = true;
        // These strings are the names the generated JSON uses under "type" and "fields". The angle
        // is left out because it is only running state.
        engine::Register<Spinner>("Spinner")
            .Base<engine::Behaviour>()
            .Field("speed", &Spinner::speed)
            .Field("neighbour", &Spinner::neighbour);
    }
    engine::PlayerLoop::ResetState();
    engine::AssetDatabase::UnloadAll();
}

// Writes both content files into a fixed temp folder, overwriting earlier ones, and returns the
// folder for use as content root.
std::filesystem::path WriteContent() {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "looplegion-bench";
    std::filesystem::create_directories(root);
    // The prefab is a root with 19 members, 20 objects per copy.
    nlohmann::json prefab = {{"name", "Squad"}, {"children", nlohmann::json::array()}};
    for (int i = 0; i < 19; ++i) {
        nlohmann::json child = {{"id", "m" + std::to_string(i)},
                                {"name", "Member" + std::to_string(i)},
                                {"position", {i, 0, 0}},
                                {"components", {{{"type", "Spinner"}, {"fields", {{"speed", 2}}}}}}};
        // Each member refers to the one before it, so m5 points to m4. Member 0 has no predecessor
        // and gets no neighbour. The chain gives the prefab references between its own objects.
        if (i > 0) {
            child["components"][0]["fields"]["neighbour"] = {{"ref", "m" + std::to_string(i - 1)}};
        }
        prefab["children"].push_back(child);
    }
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything loads it.
    std::ofstream(root / "Squad.json") << prefab.dump();
    // 200 groups of one parent and 9 items make the 2000 objects in the benchmark's name, 1800 of
    // them with a Spinner.
    nlohmann::json scene = {{"objects", nlohmann::json::array()}};
    for (int i = 0; i < 200; ++i) {
        nlohmann::json group = {{"name", "Group" + std::to_string(i)}, {"children", nlohmann::json::array()}};
        for (int k = 0; k < 9; ++k) {
            group["children"].push_back(
                {{"name", "Item" + std::to_string(k)},
                 {"position", {k, 0, i}},
                 {"components", {{{"type", "Spinner"}, {"fields", {{"speed", k}}}}}}});
        }
        scene["objects"].push_back(group);
    }
    std::ofstream(root / "Large.json") << scene.dump();
    return root;
}

void BM_UpdateDispatch(benchmark::State& state) {
    Setup();
    // Also the divisor of the counter below: a 500 µs frame with 10,000 behaviours prints as 50 ns
    // each.
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject::Create("Spinner")->AddComponent<Spinner>();
    }
    // An untimed first frame takes the one-time work of newly created behaviours out of the
    // measurement.
    engine::PlayerLoop::AdvanceAndRunFrame(1.0 / 60.0);
    for (auto _ : state) {
        engine::PlayerLoop::AdvanceAndRunFrame(1.0 / 60.0);
    }
    // Seconds per behaviour per frame, printed in the counter column.
    state.counters["per_behaviour"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::PlayerLoop::ResetState();
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_InstantiatePrefab(benchmark::State& state) {
    Setup();
    engine::AssetDatabase::SetContentRoot(WriteContent());
    std::vector<engine::LoadError> errors;
    engine::GameObject* prefab = engine::AssetDatabase::LoadPrefab("Squad.json", errors);
    if (prefab == nullptr) {
        state.SkipWithError("prefab failed to load");
        return;
    }
    std::vector<engine::GameObject*> copies;
    for (auto _ : state) {
        copies.push_back(engine::Instantiate(*prefab));
        // Copies are destroyed in batches with the clock stopped, so only Instantiate is timed and
        // at most 500 copies, or 10,000 objects, are alive at once.
        if (copies.size() == 500) {
            state.PauseTiming();
            for (engine::GameObject* copy : copies) {
                copy->DestroyImmediate();
            }
            // Clearing keeps the capacity, so after the first batch push_back no longer
            // reallocates inside the timed part.
            copies.clear();
            state.ResumeTiming();
        }
    }
    engine::PlayerLoop::ResetState();
    engine::AssetDatabase::UnloadAll();
}
BENCHMARK(BM_InstantiatePrefab)->Unit(benchmark::kMicrosecond);

void BM_LoadScene2000(benchmark::State& state) {
    Setup();
    engine::AssetDatabase::SetContentRoot(WriteContent());
    for (auto _ : state) {
        std::string error;
        if (!engine::SceneManager::LoadSceneNow("Large.json", error)) {
            // SkipWithError only marks the run as failed; the return is what leaves the loop.
            state.SkipWithError(error.c_str());
            return;
        }
    }
    engine::PlayerLoop::ResetState();
}
BENCHMARK(BM_LoadScene2000)->Unit(benchmark::kMillisecond);

} // namespace
