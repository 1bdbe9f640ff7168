#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown by game code on a missing configured reference or a bad index. The frame loop catches
// it around every callback, logs it and carries on with the next component, so one broken
// operation fails alone.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown by interface operations a class does not support.
class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace engine
