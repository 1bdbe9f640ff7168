#pragma once

#include <string>
#include <utility>

// The typed keys of the save file: key text, value type, and the default while nothing is stored.
class SaveKeys {
public:
    template <class T> struct Keys {
        std::string Key;
        T defaultValue;
        Keys(std::string _key, T _defaultValue)
            : Key(std::move(_key)), defaultValue(std::move(_defaultValue)) {}
    };

    // The level counter.
    static const Keys<int> _level;
};
