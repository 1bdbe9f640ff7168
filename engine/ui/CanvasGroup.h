#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

// Fades and locks a subtree of the interface. Effective alpha multiplies down through nested
// groups; a non-interactable group disables every control below it (they still block pointers);
// a group that does not block raycasts lets pointers through to whatever lies underneath.
class CanvasGroup : public Behaviour {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha); // clamped to [0, 1]
    bool interactable = true;
    bool blocksRaycasts = true;
    // Starts a fresh chain here instead of combining with the groups above.
    bool ignoreParentGroups = false;

    // The combined state of the groups on `object` and above it.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const GameObject& object);
    // Folds the enabled groups on one object into the state inherited from above.
    static Effect Combine(const Effect& inherited, const GameObject& object);

private:
    friend void RegisterUiTypes();
    float alpha_ = 1.0f;
};

} // namespace engine
