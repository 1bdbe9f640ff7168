// The scene and prefab loader through the game's own start-up, on any file: the file is loaded
// as a scene and instanced as a prefab; each gives a scene or one message, never a crash.

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Graphics.h"
#include "engine/time/PlayerLoop.h"

#include "app/Bootstrap.h"
#include "tests/fuzz/FuzzDataFolder.h"

namespace {

looplegion::RunOptions& Options() {
    static looplegion::RunOptions options = [] {
        looplegion::RunOptions prepared;
        prepared.headless = true;
        prepared.dataDir = fuzz::Folder();
        looplegion::Bootstrap::Prepare(prepared);
        engine::GraphicsOptions graphics;
        graphics.headless = true;
        std::string error;
        engine::Graphics::Initialize(graphics, error);
        engine::AudioSystem::Initialise(false);
        return prepared;
    }();
    return options;
}

void Load(const std::filesystem::path& scene) {
    looplegion::RunOptions& options = Options();
    options.scene = scene.string();
    std::string error;
    if (!looplegion::Bootstrap::LoadScene(options, error) && error.empty()) {
        fuzz::Broken("a scene that does not load says why");
    }
    engine::PlayerLoop::ResetState();
    engine::AssetDatabase::UnloadAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Options();
    const std::filesystem::path input = fuzz::WriteInput("Input.json", data, size);
    Load(input);
    const std::filesystem::path wrapper = fuzz::Folder() / "Wrapper.json";
    std::ofstream(wrapper) << R"({"objects": [{"prefab": ")" + input.string() + R"("}]})";
    Load(wrapper);
    return 0;
}
