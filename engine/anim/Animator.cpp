/*
 * Drives animator controllers: live animators sit in one list, and AdvanceAll moves each on by the
 * frame's time. Public calls go through Bound, which sets up parameters, layers and pose for the
 * current controller on demand, so no explicit start call is needed. Advance then steps the
 * layers, writes the blended pose and fires the clip events last. Since those events can run code
 * that changes or destroys animators, both loops work on copies and Refs.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationEventInvoker.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Animators that are active and enabled, in the order they went live. Each leaves in OnDisable.
std::vector<Animator*>& Live() {
    // Built on the first call, so it is ready whatever order static objects are initialised in.
    static std::vector<Animator*> live;
    return live;
}

// Does nothing for an animator that is not listed, which lets OnDisable and OnDestroy both call
// it.
void Leave(Animator* animator) {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), animator), live.end());
}

} // namespace

std::string Animator::label() const {
    return "Animator on \"" + (gameObject() != nullptr ? gameObject()->name() : std::string()) + "\"";
}

// Registration also installs the system that runs the animation, so it is done here before the
// animator counts on being advanced. Repeating it is harmless.
void Animator::OnEnable() {
    RegisterAnimTypes();
    Live().push_back(this);
}

void Animator::OnDisable() {
    Leave(this);
    if (!keepAnimatorStateOnDisable) {
        // Only marks the reset; the next Bound call carries it out, whether that comes from a
        // getter or from Advance.
        resetPending_ = true;
    }
}

void Animator::OnDestroy() {
    Leave(this);
}

// The key decides what counts as a repeat, not the message text.
void Animator::WarnOnce(const std::string& key, const std::string& message) const {
    if (warned_.insert(key).second) {
        Log::Warning(label() + ": " + message);
    }
}

// Has four outcomes: no controller, nothing to do, a reset with the same controller, or a full
// bind to a new one. It is const and works on mutable members because the getters need it too.
bool Animator::Bound() const {
    AnimatorController* current = controller.get();
    if (current == nullptr) {
        // The teardown runs once, when the controller goes away. The emptied id makes any
        // controller set later count as changed.
        if (boundController_) {
            boundController_ = {};
            parameters_.Clear();
            layers_.clear();
            pose_.Clear();
        }
        return false;
    }
    const bool changed = current->id() != boundController_;
    if (!changed && !resetPending_) {
        // Empty layers are how a controller that failed to prepare is remembered, so later calls
        // return false without trying or logging again.
        return !layers_.empty();
    }
    // Recorded before Prepare, so that a broken controller is also treated as already seen.
    boundController_ = current->id();
    resetPending_ = false;
    layers_.clear();
    if (!current->Prepare()) {
        pose_.Clear();
        Log::Error(label() + ": the animator controller \"" + current->path() +
                   "\" is broken; nothing animates");
        return false;
    }
    // A plain reset keeps the child transforms found earlier; only a changed controller, or
    // Rebind, looks them up again.
    if (changed) {
        pose_.Bind(*transform(), *current, label());
    }
    // Parameters go first because the layers are reset against them below.
    parameters_.Reset(*current, label());
    // Playback layers match the controller's layers one to one, so the same index is used for both
    // everywhere else.
    layers_.resize(current->layers.size());
    for (size_t l = 0; l < layers_.size(); ++l) {
        layers_[l].Reset(current->layers[l], parameters_);
    }
    return true;
}

// On null the setters do nothing and the getters give false or 0.
AnimatorParameters* Animator::Parameters() const {
    if (Bound()) {
        return &parameters_;
    }
    WarnOnce("no controller", "no usable animator controller; parameters are ignored");
    return nullptr;
}

// Measures against the bound layers, so callers must call Bound first; before binding there are
// none and any index would be refused. The sign is tested before the cast, which would turn -1
// into a huge index.
bool Animator::ValidLayer(int layer) const {
    if (layer >= 0 && static_cast<size_t>(layer) < layers_.size()) {
        return true;
    }
    WarnOnce("layer " + std::to_string(layer), "there is no layer " + std::to_string(layer));
    return false;
}

void Animator::SetTrigger(const std::string& name) {
    if (AnimatorParameters* parameters = Parameters()) {
        parameters->SetTrigger(name);
    }
}

void Animator::ResetTrigger(const std::string& name) {
    if (AnimatorParameters* parameters = Parameters()) {
        parameters->ResetTrigger(name);
    }
}

void Animator::SetBool(const std::string& name, bool value) {
    if (AnimatorParameters* parameters = Parameters()) {
        parameters->SetBool(name, value);
    }
}

void Animator::SetInteger(const std::string& name, int value) {
    if (AnimatorParameters* parameters = Parameters()) {
        parameters->SetInteger(name, value);
    }
}

void Animator::SetFloat(const std::string& name, float value) {
    if (AnimatorParameters* parameters = Parameters()) {
        parameters->SetFloat(name, value);
    }
}

bool Animator::GetBool(const std::string& name) const {
    AnimatorParameters* parameters = Parameters();
    return parameters != nullptr && parameters->GetBool(name);
}

int Animator::GetInteger(const std::string& name) const {
    AnimatorParameters* parameters = Parameters();
    return parameters != nullptr ? parameters->GetInteger(name) : 0;
}

float Animator::GetFloat(const std::string& name) const {
    AnimatorParameters* parameters = Parameters();
    return parameters != nullptr ? parameters->GetFloat(name) : 0.0f;
}

bool Animator::HasParameter(const std::string& name) const {
    // Uses Bound directly, not Parameters, so asking without a controller gives false and no
    // warning.
    return Bound() && controller->FindParameter(name) >= 0;
}

int Animator::StateToStart(const std::string& stateName, int layer) {
    if (!Bound() || !ValidLayer(layer)) {
        return -1;
    }
    const int state = controller->FindState(layer, stateName);
    if (state < 0) {
        WarnOnce("state " + stateName, "no state \"" + stateName + "\" in layer " + std::to_string(layer));
    }
    return state;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    const int state = StateToStart(stateName, layer);
    if (state >= 0) {
        layers_[static_cast<size_t>(layer)].Play(controller->layers[static_cast<size_t>(layer)], state,
                                                 normalizedTime, parameters_);
    }
}

void Animator::CrossFade(const std::string& stateName, float seconds, int layer) {
    const int state = StateToStart(stateName, layer);
    if (state >= 0) {
        layers_[static_cast<size_t>(layer)].CrossFade(controller->layers[static_cast<size_t>(layer)], state,
                                                      seconds, parameters_);
    }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!Bound() || !ValidLayer(layer)) {
        return {};
    }
    const auto index = static_cast<size_t>(layer);
    return AnimatorLayerPlayback::Info(controller->layers[index], layers_[index].current(), parameters_);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!Bound() || !ValidLayer(layer)) {
        return {};
    }
    const auto index = static_cast<size_t>(layer);
    const AnimatorLayerPlayback::Cursor* next = layers_[index].next();
    return next != nullptr ? AnimatorLayerPlayback::Info(controller->layers[index], *next, parameters_)
                           : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return Bound() && ValidLayer(layer) && Layer(layer).inTransition();
}

int Animator::layerCount() const {
    return Bound() ? static_cast<int>(layers_.size()) : 0;
}

int Animator::GetLayerIndex(const std::string& layerName) const {
    return Bound() ? controller->FindLayer(layerName) : -1;
}

float Animator::GetLayerWeight(int layer) const {
    return Bound() && ValidLayer(layer) ? Layer(layer).weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (Bound() && ValidLayer(layer)) {
        layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
    }
}

void Animator::Rebind() {
    // Forgetting the id makes Bound see the same controller as new, which forces the full bind
    // including the transform lookup.
    boundController_ = {};
    Bound();
}

void Animator::Advance(float seconds) {
    if (!Bound()) {
        return;
    }
    const AnimatorController& graph = *controller;
    spans_.clear();
    std::vector<AnimationEventSpan> silent; // spans of layers weighted out: their events stay quiet
    for (size_t l = 0; l < layers_.size(); ++l) {
        // The base layer's events are heard whatever its weight. Other layers at weight 0 still
        // advance, so they are in the right place when their weight is raised.
        const bool heard = l == 0 || layers_[l].weight > 0.0f;
        layers_[l].Advance(graph.layers[l], parameters_, seconds, heard ? spans_ : silent);
    }
    // The pose is written before the events fire, so handlers see the transforms of the new time.
    pose_.Apply(*transform(), graph, layers_);
    if (spans_.empty()) {
        return;
    }
    // Handlers may tear this animator down or advance it again; work from copies.
    const std::vector<AnimationEventSpan> spans = spans_;
    // Fire writes to this set while handlers run, so it must not be a member of an animator they
    // might destroy.
    std::set<std::string> warned = warned_;
    const Ref<Animator> self(this);
    GameObject& object = *gameObject();
    for (const AnimationEventSpan& span : spans) {
        AnimationEventInvoker::Fire(object, span, warned);
    }
    if (self) {
        // Merged and not assigned, which keeps warnings that a nested Advance added in the
        // meantime.
        warned_.insert(warned.begin(), warned.end());
    }
}

void Animator::AdvanceAll() {
    const float delta = Time::deltaTime();
    // Handlers can enable, disable or destroy animators and so change the live list during the
    // loop. Those enabled meanwhile wait for the next call.
    std::vector<Ref<Animator>> live(Live().begin(), Live().end());
    for (const Ref<Animator>& animator : live) {
        Animator* target = animator.get();
        // Tested again here because an earlier animator's event may have switched this one off or
        // destroyed it.
        if (target != nullptr && target->isActiveAndEnabled()) {
            // A 0.02 s frame at speed 0.5 advances by 0.01 s. At speed 0 the call is still made,
            // so the pose is written each frame.
            target->Advance(delta * target->speed);
        }
    }
}

} // namespace engine
