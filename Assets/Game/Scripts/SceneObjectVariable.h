/*
 * Names a GenericVariable that holds a reference to a game object.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/GenericVariable.h"

class SceneObjectVariable : public GenericVariable<engine::Ref<engine::GameObject>> {};
