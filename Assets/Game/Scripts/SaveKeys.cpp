/*
 * Defines the level key, which reads as 1 until a value is stored.
 */
#include "Assets/Game/Scripts/SaveKeys.h"

const SaveKeys::Keys<int> SaveKeys::_level{"Level", 1};
