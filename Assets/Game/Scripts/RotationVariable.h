/*
 * Names a GenericVariable that holds a rotation as a quaternion.
 */
#pragma once

#include "engine/core/Quaternion.h"

#include "Assets/Game/Scripts/GenericVariable.h"

class RotationVariable : public GenericVariable<engine::Quaternion> {};
