/*
 * Gives the GenericVariable template a concrete, named type for 32-bit integers.
 */
#pragma once

#include <cstdint>

#include "Assets/Game/Scripts/GenericVariable.h"

class IntVariable : public GenericVariable<std::int32_t> {};
