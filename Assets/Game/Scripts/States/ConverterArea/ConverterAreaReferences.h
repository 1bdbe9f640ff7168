#pragma once

#include "engine/scene/Behaviour.h"

namespace Assets::Game::Scripts::States::ConverterArea {

// The converter area's shared component; its states refer to it and it holds nothing yet.
class ConverterAreaReferences : public engine::Behaviour {};

} // namespace Assets::Game::Scripts::States::ConverterArea
