/*
 * Names the bool case of GenericVariable and adds nothing to it.
 */
#pragma once

#include "Assets/Game/Scripts/GenericVariable.h"

class BoolVariable : public GenericVariable<bool> {};
