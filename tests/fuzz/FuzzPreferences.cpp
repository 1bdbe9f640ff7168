// The stored preferences on any file: read or set aside, never a crash; what was read is written
// back and read again unchanged.

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PreferenceStore.h"

#include "tests/fuzz/FuzzDataFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = fuzz::WriteInput(engine::PlayerPrefs::kFileName, data, size);
    engine::PreferenceStore first(file);
    const std::int32_t level = first.GetInt("CurrentRealLevel", -1);
    first.SetInt("Written", 1);
    engine::PreferenceStore second(file);
    if (second.GetInt("CurrentRealLevel", -1) != level || second.GetInt("Written") != 1) {
        fuzz::Broken("preferences survive a write and a read");
    }
    return 0;
}
