#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorLayerPlayback.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/AnimatorPose.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

// Runs an animator controller on its object: parameters in, states and cross-fades, clip poses
// written to the child transforms, clip events out. Advanced by the frame loop after Update (scaled
// time × speed). Binds to its controller on first use; deactivating the object resets parameters
// and states unless keepAnimatorStateOnDisable.
class Animator : public Behaviour {
public:
    Ref<AnimatorController> controller;
    float speed = 1.0f; // multiplies scaled time
    bool keepAnimatorStateOnDisable = false;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    bool GetBool(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    // Jumps to a state at once (no blend), starting at a normalised time.
    void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0.0f);
    // Blends from what plays now to a state over `seconds`, starting it at its beginning.
    void CrossFade(const std::string& stateName, float seconds, int layer = 0);

    // The state playing (the source while a cross-fade runs) and the destination of a cross-fade
    // (empty name when none).
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    int layerCount() const;
    int GetLayerIndex(const std::string& layerName) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight); // clamped to [0, 1]

    // Looks the child transforms up again and restarts every layer from its default state.
    void Rebind();
    // Moves the animation on by `seconds` of animator time, writes the pose and fires clip events.
    void Advance(float seconds);
    // Advances every active animator by this frame's scaled time; the frame loop's animation system.
    static void AdvanceAll();
    // Names the animator in messages: Animator on "Soldier".
    std::string label() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Binds to the current controller when it changed or a reset is due; false without a usable one.
    // Getters bind too, so what they report never depends on whether something played first.
    bool Bound() const;
    // The parameters when bound; otherwise warns once and gives null.
    AnimatorParameters* Parameters() const;
    bool ValidLayer(int layer) const;
    // Play's and CrossFade's start: the state's index in a valid layer of a usable controller, or
    // -1 after saying what is missing.
    int StateToStart(const std::string& stateName, int layer);
    void WarnOnce(const std::string& key, const std::string& message) const;
    // The playback of a layer ValidLayer accepted.
    const AnimatorLayerPlayback& Layer(int layer) const { return layers_[static_cast<size_t>(layer)]; }

    // The binding to the controller, built on first use (by a getter too) and warnings said once.
    mutable ObjectId boundController_;
    mutable bool resetPending_ = false;
    mutable AnimatorParameters parameters_;
    mutable std::vector<AnimatorLayerPlayback> layers_;
    mutable AnimatorPose pose_;
    mutable std::set<std::string> warned_;
    std::vector<AnimationEventSpan> spans_;
};

} // namespace engine
