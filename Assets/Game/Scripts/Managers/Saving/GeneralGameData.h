#pragma once

#include "engine/scene/Behaviour.h"

namespace Assets::Game::Scripts::Managers::Saving {

// A slot of the game's collected data; it holds nothing yet, so saving it does nothing.
class GeneralGameData : public engine::Behaviour {
public:
    void Save() {}
};

} // namespace Assets::Game::Scripts::Managers::Saving
