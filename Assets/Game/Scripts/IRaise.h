#pragma once

// A typed event; declared for completeness, implemented by nothing yet.
template <class T> class IRaise {
public:
    virtual ~IRaise() = default;
    virtual void Raise(T value) = 0;
};
