#pragma once

#include <string>

#include "engine/core/Errors.h"

// A looked-up object the operation cannot do without: missing, it fails the operation.
template <class T> T& Required(T* object, const char* what) {
    if (object == nullptr) {
        throw engine::MissingReferenceError(std::string("no ") + what + " in the scene");
    }
    return *object;
}
