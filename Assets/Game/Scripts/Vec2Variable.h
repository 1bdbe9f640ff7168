/*
 * Gives GenericVariable over engine::Vector2 its own class, with no added members.
 */
#pragma once

#include "engine/core/Vector2.h"

#include "Assets/Game/Scripts/GenericVariable.h"

class Vec2Variable : public GenericVariable<engine::Vector2> {};
