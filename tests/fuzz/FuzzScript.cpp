// The scenario script reader on any file: a script or one message, never a crash.

#include "app/ScenarioScript.h"
#include "tests/fuzz/FuzzDataFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = fuzz::WriteInput("script.json", data, size);
    std::string error;
    const std::optional<looplegion::ScenarioScript> script = looplegion::ScenarioScript::Load(file, error);
    if (script.has_value() == !error.empty()) {
        fuzz::Broken("a script or a message, not both");
    }
    if (script && script->endTime() > looplegion::ScenarioScript::kMaxSeconds) {
        fuzz::Broken("scripts end within a day");
    }
    return 0;
}
