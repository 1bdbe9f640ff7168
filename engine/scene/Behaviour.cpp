#include "engine/scene/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/time/CoroutineScheduler.h"
#include "engine/time/InvokeScheduler.h"
#include "engine/time/PlayerLoop.h"

namespace engine {

Behaviour::~Behaviour() {
    if (loopIndex_ >= 0) {
        PlayerLoop::Unregister(*this);
    }
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    Lifecycle::EnabledChanged(*this);
}

void Behaviour::OnComponentDestroy() {
    if (callbacksLive_) {
        callbacksLive_ = false;
        PlayerLoop::Unregister(*this);
        Lifecycle::Call(*this, "OnDisable", [this] { OnDisable(); });
    }
    if (awoken_) {
        Lifecycle::Call(*this, "OnDestroy", [this] { OnDestroy(); });
    }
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
