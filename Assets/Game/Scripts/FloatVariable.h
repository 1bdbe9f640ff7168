/*
 * Gives the float form of the generic variable a type name of its own.
 */
#pragma once

#include "Assets/Game/Scripts/GenericVariable.h"

class FloatVariable : public GenericVariable<float> {};
