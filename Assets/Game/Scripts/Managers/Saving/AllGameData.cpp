/*
 * Forwards the application's pause and quit events to one Save, which calls the currency, general
 * and teams slots in that order.
 */
#include "Assets/Game/Scripts/Managers/Saving/AllGameData.h"

namespace Assets::Game::Scripts::Managers::Saving {

void AllGameData::Save() {
    Currency->Save();
    GeneralGameData->Save();
    TeamsData->Save();
}

void AllGameData::OnApplicationPause(bool /*paused*/) {
    Save();
}

void AllGameData::OnApplicationQuit() {
    Save();
}

} // namespace Assets::Game::Scripts::Managers::Saving
