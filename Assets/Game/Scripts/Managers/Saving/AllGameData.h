#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/Managers/Saving/CurrencyData.h"
#include "Assets/Game/Scripts/Managers/Saving/GeneralGameData.h"
#include "Assets/Game/Scripts/Managers/Saving/TeamsData.h"

namespace Assets::Game::Scripts::Managers::Saving {

// Saves every data slot when the application pauses, resumes or quits. Missing slots fail Save.
class AllGameData : public engine::Behaviour {
public:
    engine::Ref<CurrencyData> Currency;
    engine::Ref<Saving::GeneralGameData> GeneralGameData;
    engine::Ref<Saving::TeamsData> TeamsData;

    void Save();

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

} // namespace Assets::Game::Scripts::Managers::Saving
