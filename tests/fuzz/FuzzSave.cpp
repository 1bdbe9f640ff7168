// The save loader on any file: it loads it or sets it aside and starts over, and never crashes.
// Whatever it ends up with survives save, load, save unchanged.

#include <nlohmann/json.hpp>

#include "engine/platform/File.h"

#include "Assets/Game/Scripts/SaveKeys.h"
#include "Assets/Game/Scripts/SaveLoad.h"

#include "tests/fuzz/FuzzDataFolder.h"

namespace {
void FetchLevel() {
    try {
        SaveLoad::Fetch(SaveKeys::_level);
    } catch (const nlohmann::json::exception&) {
        // A value that does not decode as a number fails the fetch, as it should.
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = fuzz::WriteInput("SaveData.json", data, size);
    SaveLoad::Reload();
    FetchLevel();
    SaveLoad::SaveProgress();
    const std::optional<std::string> written = engine::File::ReadAllText(file);
    SaveLoad::Reload();
    FetchLevel();
    if (engine::File::ReadAllText(file) != written) {
        fuzz::Broken("a file the game wrote loads without a reset");
    }
    SaveLoad::SaveProgress();
    if (engine::File::ReadAllText(file) != written) {
        fuzz::Broken("load, save, load gives the same table");
    }
    return 0;
}
