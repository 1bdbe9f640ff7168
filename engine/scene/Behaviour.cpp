/*
 * Implements the component side of the lifecycle: enabling, teardown, and thin forwarding of
 * coroutines and delayed calls to their schedulers, mostly keyed by the component's id. It also
 * finds out which per-frame callbacks a class overrides by comparing its virtual table with
 * Behaviour's own, captured in the constructor. Where that comparison cannot be made, every
 * callback counts as overridden, which costs empty calls but loses none.
 */
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/time/CoroutineScheduler.h"
#include "engine/time/InvokeScheduler.h"
#include "engine/time/PlayerLoop.h"

namespace engine {

namespace {

// The virtual table of Behaviour itself, seen from inside its constructor, where the object is
// still a plain Behaviour. A class whose table holds the same entry for a callback does not
// override it.
const void* const* baseTable = nullptr;

// Copies the object's first pointer, where this ABI keeps the virtual table; memcpy avoids an
// aliasing violation.
const void* const* TableOf(const Behaviour& behaviour) {
    const void* const* table = nullptr;
    std::memcpy(&table, static_cast<const void*>(&behaviour), sizeof table);
    return table;
}

// The slot of a virtual member function in the table, from its member-pointer form (the Itanium
// C++ ABI: a virtual member pointer holds one plus the slot's byte offset). -1 when unknown.
template <class Pointer> std::ptrdiff_t SlotOf(Pointer member) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    struct Raw {
        std::uintptr_t pointer;
        std::ptrdiff_t adjustment;
    };
    static_assert(sizeof(Pointer) == sizeof(Raw));
    Raw raw{};
    std::memcpy(&raw, &member, sizeof raw);
    // An even value is the address of a non-virtual function, and an adjustment means another base
    // subobject's table; neither gives a usable slot.
    if ((raw.pointer & 1U) == 0 || raw.adjustment != 0) {
        return -1;
    }
    // A function at byte offset 24 is stored as 25, and (25 - 1) / 8 gives slot 3.
    return static_cast<std::ptrdiff_t>((raw.pointer - 1) / sizeof(void*));
#else
    (void)member;
    return -1;
#endif
}

template <class Pointer> bool Overrides(const Behaviour& behaviour, Pointer member) {
    const std::ptrdiff_t slot = SlotOf(member);
    if (slot < 0 || baseTable == nullptr) {
        return true; // cannot tell: call it
    }
    return TableOf(behaviour)[slot] != baseTable[slot];
}

} // namespace

Behaviour::Behaviour() {
    // Derived constructors have not run yet, so the table seen here is Behaviour's own whatever
    // the final class. The first instance records it for all later ones.
    if (baseTable == nullptr) {
        baseTable = TableOf(*this);
    }
}

// Only meaningful once the object is fully constructed. A class overriding Update and LateUpdate
// gives 2 | 4 = 6; an unknown layout gives 7.
unsigned Behaviour::frameCallbacks() const {
    unsigned callbacks = 0;
    callbacks |= Overrides(*this, &Behaviour::FixedUpdate) ? kFixedUpdateCallback : 0U;
    callbacks |= Overrides(*this, &Behaviour::Update) ? kUpdateCallback : 0U;
    callbacks |= Overrides(*this, &Behaviour::LateUpdate) ? kLateUpdateCallback : 0U;
    return callbacks;
}

Behaviour::~Behaviour() {
    if (loopIndex_ != -1) {
        PlayerLoop::Unregister(*this);
    }
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Changed before the notification, so code reached from it reads the new value.
    enabled_ = enabled;
    Lifecycle::EnabledChanged(*this);
}

void Behaviour::OnComponentDestroy() {
    if (callbacksLive_) {
        // Cleared first, so isActiveAndEnabled is already false inside OnDisable.
        callbacksLive_ = false;
        PlayerLoop::Unregister(*this);
        Lifecycle::Call(*this, "OnDisable", [this] { OnDisable(); });
    }
    if (awoken_) {
        Lifecycle::Call(*this, "OnDestroy", [this] { OnDestroy(); });
    }
    // Comes after the callbacks, so routines and delayed calls started from OnDisable or OnDestroy
    // are stopped too.
    CoroutineScheduler::StopAll(id());
    InvokeScheduler::Cancel(id());
}

CoroutineHandle Behaviour::StartCoroutine(Coroutine routine) {
    if (gameObject() == nullptr || !gameObject()->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" +
                   (gameObject() != nullptr ? gameObject()->name() : std::string("?")) + "' is inactive");
        return {};
    }
    return CoroutineScheduler::Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(CoroutineHandle handle) {
    CoroutineScheduler::Stop(handle.id);
}

void Behaviour::StopAllCoroutines() {
    CoroutineScheduler::StopAll(id());
}

void Behaviour::Invoke(std::string_view operation, float delaySeconds) {
    // The negative repeat rate marks a call that runs once.
    InvokeScheduler::Schedule(*this, operation, delaySeconds, -1.0f);
}

void Behaviour::InvokeRepeating(std::string_view operation, float delaySeconds, float repeatRateSeconds) {
    InvokeScheduler::Schedule(*this, operation, delaySeconds, repeatRateSeconds);
}

void Behaviour::CancelInvoke() {
    InvokeScheduler::Cancel(id());
}

void Behaviour::CancelInvoke(std::string_view operation) {
    InvokeScheduler::Cancel(id(), operation);
}

bool Behaviour::IsInvoking(std::string_view operation) const {
    return InvokeScheduler::IsInvoking(id(), operation);
}

} // namespace engine
