#pragma once

#include <string>

#include "Assets/Game/Scripts/ScriptableBase.h"

// Holds remotely configured values; none are defined yet.
class RemoteConfigData : public ScriptableBase {
public:
    template <class T> struct RemoteConfig {
        std::string _id;
        T _defaultValue{};
    };
};
