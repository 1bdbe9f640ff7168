#pragma once

#include "engine/assets/Asset.h"

// The common base under which shared data assets can be held without knowing their kind.
class ScriptableBase : public engine::Asset {};
