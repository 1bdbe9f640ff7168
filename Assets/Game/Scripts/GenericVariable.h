#pragma once

#include <string>

#include "Assets/Game/Scripts/ScriptableBase.h"

// A shared variable asset: starts every run from its configured default and keeps what is
// written to it across scene reloads within the run.
template <class T> class GenericVariable : public ScriptableBase {
public:
    std::string DeveloperDescription; // note for the configuration view; never read
    T _defaultValue{};
    T _originalValue{};
    bool isDefault = true;

    void OnAssetLoaded() override { OnEnable(); }
    // The asset became live: the next read starts from the default again.
    void OnEnable() { isDefault = true; }

    const T& Value() {
        if (isDefault) {
            _originalValue = _defaultValue;
        }
        return _originalValue;
    }
    void SetValue(const T& value) {
        isDefault = false;
        _originalValue = value;
    }
};
