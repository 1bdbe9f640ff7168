#pragma once

#include <vector>

#include "engine/assets/Value.h"

// What every game-state handler offers: a reaction to the raised argument array.
class IGenericCallback {
public:
    virtual ~IGenericCallback() = default;
    virtual void OnEventRaisedCallback(const std::vector<engine::Value>& param) = 0;
};
