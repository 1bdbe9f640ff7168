/*
 * Gives GenericVariable over engine::Vector3 its own class, with no added members.
 */
#pragma once

#include "engine/core/Vector3.h"

#include "Assets/Game/Scripts/GenericVariable.h"

class Vec3Variable : public GenericVariable<engine::Vector3> {};
