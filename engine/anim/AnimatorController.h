#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorLayer.h"
#include "engine/anim/AnimatorParameter.h"
#include "engine/assets/Asset.h"
#include "engine/assets/LoadContext.h"

namespace engine {

// The state machines an Animator runs: parameters and layers of states and transitions. A shared
// asset ({"type": "AnimatorController", "fields": {"parameters": [...], "layers": [...]}}) or built in
// code and then prepared. Read-only once prepared; every Animator using it keeps its own playback.
class AnimatorController : public Asset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    void OnAssetLoaded() override { Prepare(); }

    // Checks names and references (states, parameters, clips) and resolves them to indices.
    // Problems are logged and kept; animators refuse a controller that fails. Idempotent.
    bool Prepare();
    bool prepared() const { return prepared_; }
    bool valid() const { return prepared_ && problems_.empty(); }
    // Each with the file, the JSON path of the offending value and what is wrong with it.
    const std::vector<LoadError>& problems() const { return problems_; }
    std::vector<LoadError> LoadProblems() const override { return problems_; }

    // Loads a controller asset and refuses a broken one: null, with the problems in `errors`.
    static AnimatorController* Load(std::string_view path, std::vector<LoadError>& errors);

    int FindParameter(std::string_view name) const; // -1 when absent
    int FindLayer(std::string_view name) const;
    int FindState(int layer, std::string_view name) const;

private:
    void PrepareLayer(size_t index);
    void PrepareTransition(size_t layer, size_t index);
    int ResolveFloatParameter(const std::string& name, const std::string& where);
    void Problem(const std::string& where, std::string message);

    bool prepared_ = false;
    std::vector<LoadError> problems_;
};

} // namespace engine
