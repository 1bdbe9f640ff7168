/*
 * Fixes the generic variable to GameState, giving the shared state a concrete type.
 */
#pragma once

#include "Assets/Game/Scripts/GameState.h"
#include "Assets/Game/Scripts/GenericVariable.h"

class GameStateVariable : public GenericVariable<GameState> {};
