#pragma once

#include "engine/scene/Behaviour.h"

namespace Assets::Game::Scripts::Capturable {

// Marks a military prop of a zone for scene configuration; it does nothing itself.
class MilitaryItem : public engine::Behaviour {};

} // namespace Assets::Game::Scripts::Capturable
