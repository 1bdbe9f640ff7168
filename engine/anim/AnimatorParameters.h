#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

// One animator's current parameter values, by the controller's parameter index. Lookups by name
// warn once per unknown or mistyped name, naming `owner`.
class AnimatorParameters {
public:
    void Reset(const AnimatorController& controller, std::string owner);
    // Forgets the controller (it went away); every lookup then warns.
    void Clear();

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name);
    int GetInteger(std::string_view name);
    bool GetBool(std::string_view name); // also reads triggers

    float floatAt(int index) const { return values_[static_cast<size_t>(index)].number; }
    bool Holds(const AnimatorCondition& condition) const;
    // Resets the triggers a transition tested, so one trigger starts one transition.
    void ConsumeTriggers(const AnimatorTransition& transition);

private:
    struct Slot {
        AnimatorParameterType type = AnimatorParameterType::Float;
        float number = 0.0f; // floats and ints
        bool flag = false;   // bools and triggers
    };
    Slot* Find(std::string_view name, AnimatorParameterType wanted, bool flagLike);

    const AnimatorController* controller_ = nullptr; // only while Reset's caller keeps it bound
    std::vector<Slot> values_;
    std::string owner_;
    std::set<std::string, std::less<>> warned_;
};

} // namespace engine
