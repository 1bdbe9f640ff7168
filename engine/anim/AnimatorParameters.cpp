/*
 * Holds one animator's parameter values in a list with the same order as the controller's
 * parameters. Reset fills it from the defaults; outside code then reads and writes by name through
 * Find, while the state machine uses resolved indices through floatAt, Holds and ConsumeTriggers.
 * The index path has no checks and needs a prepared, valid controller, whereas the name path
 * answers a mistake with a warning and a neutral value.
 */
#include "engine/anim/AnimatorParameters.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    return "?";
}

} // namespace

// The owner and the set of warned names stay, so a name that has already been warned about stays
// silent.
void AnimatorParameters::Clear() {
    controller_ = nullptr;
    values_.clear();
}

// One slot is added per parameter in order, so a parameter index is also a slot index. The
// controller is kept by pointer and must outlive this binding or be dropped with Clear.
void AnimatorParameters::Reset(const AnimatorController& controller, std::string owner) {
    controller_ = &controller;
    owner_ = std::move(owner);
    values_.clear();
    for (const AnimatorParameter& parameter : controller.parameters) {
        Slot slot;
        slot.type = parameter.type;
        // Ints share the float field, which holds whole numbers exactly up to 16777216.
        slot.number = parameter.type == AnimatorParameterType::Int ? static_cast<float>(parameter.defaultInt)
                                                                   : parameter.defaultFloat;
        slot.flag = parameter.defaultBool;
        values_.push_back(slot);
    }
}

// Returns the slot if its type is the wanted one; flagLike also lets bools and triggers stand in
// for each other. Otherwise it warns and returns null, which setters ignore and getters turn into
// 0 or false.
AnimatorParameters::Slot* AnimatorParameters::Find(std::string_view name, AnimatorParameterType wanted,
                                                   bool flagLike) {
    const int index = controller_ != nullptr ? controller_->FindParameter(name) : -1;
    Slot* slot = index >= 0 ? &values_[static_cast<size_t>(index)] : nullptr;
    const bool fits = slot != nullptr &&
                      (slot->type == wanted || (flagLike && (slot->type == AnimatorParameterType::Bool ||
                                                             slot->type == AnimatorParameterType::Trigger)));
    if (fits) {
        return slot;
    }
    // The set is keyed by name alone, so a name asked for with two wrong types warns once, not
    // twice.
    if (warned_.insert(std::string(name)).second) {
        Log::Warning(owner_ + ": animator has no " + TypeName(wanted) + " parameter \"" + std::string(name) +
                     "\"" + (slot != nullptr ? std::string(" (it is a ") + TypeName(slot->type) + ")" : ""));
    }
    return nullptr;
}

void AnimatorParameters::SetFloat(std::string_view name, float value) {
    if (Slot* slot = Find(name, AnimatorParameterType::Float, false)) {
        slot->number = value;
    }
}

void AnimatorParameters::SetInteger(std::string_view name, int value) {
    if (Slot* slot = Find(name, AnimatorParameterType::Int, false)) {
        slot->number = static_cast<float>(value);
    }
}

void AnimatorParameters::SetBool(std::string_view name, bool value) {
    if (Slot* slot = Find(name, AnimatorParameterType::Bool, false)) {
        slot->flag = value;
    }
}

// The flag stays set until a transition that tests it fires or ResetTrigger clears it, so setting
// it twice before then still counts once.
void AnimatorParameters::SetTrigger(std::string_view name) {
    if (Slot* slot = Find(name, AnimatorParameterType::Trigger, false)) {
        slot->flag = true;
    }
}

void AnimatorParameters::ResetTrigger(std::string_view name) {
    if (Slot* slot = Find(name, AnimatorParameterType::Trigger, false)) {
        slot->flag = false;
    }
}

float AnimatorParameters::GetFloat(std::string_view name) {
    const Slot* slot = Find(name, AnimatorParameterType::Float, false);
    return slot != nullptr ? slot->number : 0.0f;
}

int AnimatorParameters::GetInteger(std::string_view name) {
    const Slot* slot = Find(name, AnimatorParameterType::Int, false);
    return slot != nullptr ? static_cast<int>(slot->number) : 0;
}

bool AnimatorParameters::GetBool(std::string_view name) {
    const Slot* slot = Find(name, AnimatorParameterType::Bool, true);
    return slot != nullptr && slot->flag;
}

// The condition must have been resolved: an index of -1 would read outside the values.
bool AnimatorParameters::Holds(const AnimatorCondition& condition) const {
    const Slot& slot = values_[static_cast<size_t>(condition.parameterIndex)];
    switch (condition.mode) {
    case AnimatorConditionMode::If:
        return slot.flag;
    case AnimatorConditionMode::IfNot:
        return !slot.flag;
    case AnimatorConditionMode::Greater:
        return slot.number > condition.threshold;
    case AnimatorConditionMode::Less:
        return slot.number < condition.threshold;
    case AnimatorConditionMode::Equals:
        // Compared exactly, without a tolerance. That suits ints, where 3 is stored as 3.0 and
        // equals a threshold of 3; a computed float may just miss.
        return slot.number == condition.threshold;
    case AnimatorConditionMode::NotEqual:
        return slot.number != condition.threshold;
    }
    return false;
}

// Meant for the transition that has just fired. Bools and numbers it tested keep their values;
// only trigger slots are reset.
void AnimatorParameters::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        Slot& slot = values_[static_cast<size_t>(condition.parameterIndex)];
        if (slot.type == AnimatorParameterType::Trigger) {
            slot.flag = false;
        }
    }
}

} // namespace engine
