#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/Errors.h"
#include "engine/scene/Object.h"

namespace engine {

// A weak handle to an Object (or to an interface an Object implements) that reads as null once
// its target is destroyed. Copyable, 16 bytes, never owns.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : pointer_(target), id_(IdOf(target)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return Object::Resolve(id_) != nullptr ? pointer_ : nullptr; }
    // Throws MissingReferenceError when the target is gone, failing just the current operation.
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    explicit operator bool() const { return get() != nullptr; }

    ObjectId id() const { return id_; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    static ObjectId IdOf(T* target) {
        if (target == nullptr) {
            return {};
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object*>(target)->id();
        } else {
            const Object* object = dynamic_cast<const Object*>(target);
            return object != nullptr ? object->id() : ObjectId{};
        }
    }

    T* checked() const {
        T* target = get();
        if (target == nullptr) {
            throw MissingReferenceError("a referenced object is missing or was destroyed");
        }
        return target;
    }

    T* pointer_ = nullptr;
    ObjectId id_;
};

} // namespace engine
