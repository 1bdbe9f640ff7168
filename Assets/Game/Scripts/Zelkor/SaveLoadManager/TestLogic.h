#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

#include "Assets/Game/Scripts/Zelkor/SaveLoadManager/DataManagerFacade.h"
#include "Assets/Game/Scripts/Zelkor/SaveLoadManager/GameData.h"

namespace Zelkor::SaveLoadManager {

// Diagnostic: S saves sample data, L loads it (when saved), holding the pointer saves, loads and
// shows it.
class TestLogic : public engine::Behaviour {
public:
    static constexpr const char* kFileName = "GameData";

    Zelkor::SaveLoadManager::GameData _gameData;
    engine::Ref<engine::Text> TestText; // unset: round trips still run, nothing is shown
    DataManagerFacade dmf;

    void Start() override;
    void Update() override;

    // "<level> === <first item> <price> --- <health> --- <first player item> <price>".
    static std::string Describe(const Zelkor::SaveLoadManager::GameData& data);
};

} // namespace Zelkor::SaveLoadManager
