#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/time/Coroutine.h"

namespace engine {

class Collider;
struct Collision;

// A component with lifecycle callbacks, driven by the frame loop. Awake runs when the component is
// created on an active object, or at the object's first activation; Start runs once, before the
// first Update, after every Awake of the same load. Exceptions thrown from a callback are logged
// and fail only that callback.
class Behaviour : public Component {
public:
    Behaviour();
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return callbacksLive_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    // Sent when a particle system on this object has stopped and its last particle died.
    virtual void OnParticleSystemStopped() {}

    // Runs the routine until its first suspension now, then from the frame loop. Refused (with a
    // logged error) on an inactive object. Routines stop when the object is deactivated or
    // destroyed, not when only this component is disabled.
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();

    // Calls the registered operation `operation` (no arguments) of this component after delay
    // seconds of scaled time, optionally repeating every repeatRate seconds.
    void Invoke(std::string_view operation, float delaySeconds);
    void InvokeRepeating(std::string_view operation, float delaySeconds, float repeatRateSeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view operation);
    bool IsInvoking(std::string_view operation) const;

protected:
    void OnComponentDestroy() override;

private:
    friend class Lifecycle;
    friend class PlayerLoop;
    friend struct LoopAccess;
    // Which of the per-frame callbacks this object's class overrides: the frame loop skips the
    // others. Bits: 1 FixedUpdate, 2 Update, 4 LateUpdate.
    static constexpr unsigned kFixedUpdateCallback = 1;
    static constexpr unsigned kUpdateCallback = 2;
    static constexpr unsigned kLateUpdateCallback = 4;
    unsigned frameCallbacks() const;

    bool enabled_ = true;
    bool awoken_ = false;
    bool callbacksLive_ = false; // OnEnable has run and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    int loopIndex_ = -1; // position in the frame loop's lists while live (-1: not live)
};

} // namespace engine
