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
    bool GetBool(const std::string& name);
    int GetInteger(const std::string& name);
    float GetFloat(const std::string& name);
    bool HasParameter(const std::string& name);

    // Jumps to a state at once (no blend), starting at a normalised time.
    void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0.0f);
    // Blends from what plays now to a state over `seconds`, starting it at its beginning.
    void CrossFade(const std::string& stateName, float seconds, int layer = 0);

    // The state playing (the source while a cross-fade runs) and the destination of a cross-fade
    // (empty name when none).
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer);
    bool IsInTransition(int layer);

    int layerCount();
    int GetLayerIndex(const std::string& layerName);
    float GetLayerWeight(int layer);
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
    bool Bound();
    // The parameters when bound; otherwise warns once and gives null.
    AnimatorParameters* Parameters();
    bool ValidLayer(int layer);
    void WarnOnce(const std::string& key, const std::string& message);

    ObjectId boundController_;
    bool resetPending_ = false;
    bool refusedReported_ = false;
    AnimatorParameters parameters_;
    std::vector<AnimatorLayerPlayback> layers_;
    AnimatorPose pose_;
    std::vector<AnimationEventSpan> spans_;
    std::set<std::string> warned_;
};

} // namespace engine
