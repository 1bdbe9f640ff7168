#pragma once

#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/GenericVariable.h"

// A field that holds either its own constant or a link to a variable asset, chosen in data.
// With UseConstant off and no Variable, reads and writes fail (MissingReferenceError).
template <class T> struct GenericReference {
    bool UseConstant = true;
    T ConstantValue{};
    engine::Ref<GenericVariable<T>> Variable;

    GenericReference() = default;
    explicit GenericReference(const T& value) : ConstantValue(value) {}

    T Value() const { return UseConstant ? ConstantValue : Variable->Value(); }
    void SetValue(const T& value) {
        if (UseConstant) {
            ConstantValue = value;
        } else {
            Variable->SetValue(value);
        }
    }
};
