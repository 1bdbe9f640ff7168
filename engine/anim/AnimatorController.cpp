/*
 * Checks a controller's parameters, layers, states and transitions and turns the names they use
 * into indices, so that playback need not search by name. Prepare runs once: it checks the
 * parameters, then takes each layer through PrepareLayer, which handles the states, the default
 * state and then the transitions. A failed check goes through Problem, which logs it and adds it
 * to problems_, and checking goes on, so one run can report many mistakes. The controller counts
 * as valid when that list is still empty at the end. Load wraps the same path for assets and
 * passes the list on to its caller.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>
#include <set>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

bool IsNumeric(AnimatorParameterType type) {
    return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
}

bool IsFlag(AnimatorParameterType type) {
    return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
}

// The default branch takes in the four comparisons, so a new mode that tests flags must be added
// beside IfNot or it will be accepted for numbers.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
    case AnimatorConditionMode::If:
    case AnimatorConditionMode::IfNot:
        return IsFlag(type);
    default:
        return IsNumeric(type);
    }
}

} // namespace

bool AnimatorController::Prepare() {
    // A later call returns the first outcome without looking again, so parameters or layers edited
    // after the first call are neither checked nor resolved.
    if (prepared_) {
        return problems_.empty();
    }
    prepared_ = true;
    std::set<std::string, std::less<>> names;
    for (size_t i = 0; i < parameters.size(); ++i) {
        const std::string where = "parameters/" + std::to_string(i) + "/name";
        // An empty name is not put in the set, so two nameless parameters are each reported as
        // nameless and not as duplicates.
        if (parameters[i].name.empty()) {
            Problem(where, "a parameter needs a name");
        } else if (!names.insert(parameters[i].name).second) {
            Problem(where, "a second parameter is named \"" + parameters[i].name + "\"");
        }
    }
    if (layers.empty()) {
        Problem("layers", "a controller needs at least one layer");
    }
    // Layers have a namespace of their own: without this clear, a layer sharing its name with a
    // parameter would be reported as a duplicate. An empty layer name is accepted, but a second
    // one collides with it.
    names.clear();
    for (size_t i = 0; i < layers.size(); ++i) {
        if (!names.insert(layers[i].name).second) {
            Problem("layers/" + std::to_string(i) + "/name",
                    "a second layer is named \"" + layers[i].name + "\"");
        }
        PrepareLayer(i);
    }
    return problems_.empty();
}

void AnimatorController::PrepareLayer(size_t index) {
    AnimatorLayer& layer = layers[index];
    const std::string where = "layers/" + std::to_string(index);
    // Written as a negated range test because NaN fails both comparisons and so is reported too.
    if (!(layer.weight >= 0.0f && layer.weight <= 1.0f)) {
        Problem(where + "/weight", "must lie in 0..1");
    }
    if (layer.states.empty()) {
        Problem(where + "/states", "a layer needs at least one state");
        // With no states, no state name can resolve, so the default state and the transitions are
        // left unchecked and one problem stands for them all.
        return;
    }
    std::set<std::string, std::less<>> names;
    for (size_t s = 0; s < layer.states.size(); ++s) {
        AnimatorState& state = layer.states[s];
        const std::string at = where + "/states/" + std::to_string(s);
        // The any-state name is reserved: a transition whose `from` holds it applies to every
        // state, so a state with that name could not be told apart.
        if (state.name.empty() || state.name == AnimatorTransition::kAnyState) {
            Problem(at + "/name",
                    "a state needs a name other than \"" + std::string(AnimatorTransition::kAnyState) + "\"");
        } else if (!names.insert(state.name).second) {
            Problem(at + "/name", "a second state is named \"" + state.name + "\" in this layer");
        }
        if (!std::isfinite(state.speed)) {
            Problem(at + "/speed", "must be a finite number");
        }
        // A state may have no clip; one that has a clip needs it prepared as well, and a broken
        // clip makes the whole controller invalid.
        if (state.clip && !state.clip->Prepare()) {
            Problem(at + "/clip", "the clip \"" + state.clip->path() + "\" is broken");
        }
        state.speedParameterIndex = ResolveFloatParameter(state.speedParameter, at + "/speedParameter");
        state.cycleOffsetParameterIndex =
            ResolveFloatParameter(state.cycleOffsetParameter, at + "/cycleOffsetParameter");
    }
    // Index 0 serves both an empty default name and one that is not found, so the index stays
    // within the states even when a problem was recorded.
    layer.defaultStateIndex = 0;
    if (!layer.defaultState.empty()) {
        layer.defaultStateIndex = FindState(static_cast<int>(index), layer.defaultState);
        if (layer.defaultStateIndex < 0) {
            Problem(where + "/defaultState", "no state \"" + layer.defaultState + "\" in this layer");
            layer.defaultStateIndex = 0;
        }
    }
    for (size_t t = 0; t < layer.transitions.size(); ++t) {
        PrepareTransition(index, t);
    }
}

void AnimatorController::PrepareTransition(size_t layerIndex, size_t index) {
    const int layerNumber = static_cast<int>(layerIndex);
    AnimatorTransition& transition = layers[layerIndex].transitions[index];
    const std::string where =
        "layers/" + std::to_string(layerIndex) + "/transitions/" + std::to_string(index);
    // -1 stands for any state, and a failed lookup below leaves the same value. Playback cannot
    // tell the two apart, so it relies on the recorded problem to keep such a controller from
    // being used.
    transition.fromState = -1;
    if (transition.from != AnimatorTransition::kAnyState) {
        transition.fromState = FindState(layerNumber, transition.from);
        if (transition.fromState < 0) {
            Problem(where + "/from", "no state \"" + transition.from + "\" in this layer (or \"" +
                                         std::string(AnimatorTransition::kAnyState) + "\")");
        }
    }
    transition.toState = FindState(layerNumber, transition.to);
    if (transition.toState < 0) {
        Problem(where + "/to", "no state \"" + transition.to + "\" in this layer");
    }
    // The negated comparison catches negative values and NaN; infinity passes it and needs the
    // second test.
    if (!(transition.duration >= 0.0f) || !std::isfinite(transition.duration)) {
        Problem(where + "/duration", "must be 0 or more seconds");
    }
    if (!(transition.exitTime >= 0.0f) || !std::isfinite(transition.exitTime)) {
        Problem(where + "/exitTime", "must be a normalised time of 0 or more");
    }
    // CanFire treats an empty condition list as fulfilled, which leaves the exit time as the one
    // thing that can hold the transition back.
    if (transition.conditions.empty() && !transition.hasExitTime) {
        Problem(where, "a transition without conditions needs an exit time, or it would fire every frame");
    }
    for (size_t c = 0; c < transition.conditions.size(); ++c) {
        AnimatorCondition& condition = transition.conditions[c];
        const std::string at = where + "/conditions/" + std::to_string(c);
        condition.parameterIndex = FindParameter(condition.parameter);
        if (condition.parameterIndex < 0) {
            // The type is looked up only once the index is known to be found, since -1 cast to
            // size_t would point far outside the parameters.
            Problem(at + "/parameter", "no parameter \"" + condition.parameter + "\"");
        } else if (!ModeFits(condition.mode,
                             parameters[static_cast<size_t>(condition.parameterIndex)].type)) {
            Problem(at + "/mode",
                    "If and IfNot test bools and triggers; the comparisons test floats and ints");
        }
    }
}

// An empty name means the state uses no parameter, which is no problem and gives -1. An unknown
// name or a parameter of another type, Int included, also gives -1 but is reported under `where`.
int AnimatorController::ResolveFloatParameter(const std::string& name, const std::string& where) {
    if (name.empty()) {
        return -1;
    }
    const int index = FindParameter(name);
    if (index < 0 || parameters[static_cast<size_t>(index)].type != AnimatorParameterType::Float) {
        Problem(where, "no float parameter \"" + name + "\"");
        return -1;
    }
    return index;
}

// Fails in three ways, each returning null: the asset does not load, it is of another type, or
// Prepare finds problems. Prepare may already have run through OnAssetLoaded; the call then just
// returns the stored outcome.
AnimatorController* AnimatorController::Load(std::string_view path, std::vector<LoadError>& errors) {
    Asset* asset = AssetDatabase::LoadAsset(path, errors);
    if (asset == nullptr) {
        return nullptr;
    }
    auto* controller = dynamic_cast<AnimatorController*>(asset);
    if (controller == nullptr) {
        errors.push_back(LoadError{std::string(path), "/type", "expected an AnimatorController asset"});
        return nullptr;
    }
    if (!controller->Prepare()) {
        errors.insert(errors.end(), controller->problems().begin(), controller->problems().end());
        return nullptr;
    }
    return controller;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindLayer(std::string_view name) const {
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The layer number is checked first, negative values before the cast, so a bad layer gives -1 just
// like an unknown name. The match is exact, and the first of two equal names wins.
int AnimatorController::FindState(int layer, std::string_view name) const {
    if (layer < 0 || static_cast<size_t>(layer) >= layers.size()) {
        return -1;
    }
    const std::vector<AnimatorState>& states = layers[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Turns a place such as "parameters/2/name" into the JSON path "/fields/parameters/2/name". A
// controller without a file path is identified by its name instead. The error is logged before it
// is moved into the list, as it is empty of use afterwards.
void AnimatorController::Problem(const std::string& where, std::string message) {
    LoadError error{path().empty() ? name() : path(), "/fields/" + where, std::move(message)};
    Log::Error("animator controller " + error.ToString());
    problems_.push_back(std::move(error));
}

} // namespace engine
