#pragma once

#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// One kind of the tag pool: the template's scene tag is the key the kind is asked for by.
struct PoolItem {
    engine::Ref<engine::GameObject> objectTemplate;
    std::int32_t amount = 0; // copies made when the pool starts
    bool expandable = false; // whether one more may be made when none is free
};
