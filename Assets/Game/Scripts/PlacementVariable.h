/*
 * Names a GenericVariable that holds a reference to a transform.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include "Assets/Game/Scripts/GenericVariable.h"

class PlacementVariable : public GenericVariable<engine::Ref<engine::Transform>> {};
