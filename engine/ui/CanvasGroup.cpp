/*
 * Works out the alpha, interactability and raycast blocking that canvas groups give an object.
 * EffectOn collects the object and its ancestors, then folds them with Combine from the root down.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

CanvasGroup::Effect CanvasGroup::Combine(const Effect& inherited, const GameObject& object) {
    Effect effect = inherited;
    for (const auto& component : object.components()) {
        const auto* group = detail::ComponentCast<CanvasGroup>(component.get());
        if (group == nullptr || !group->enabled()) {
            continue;
        }
        if (group->ignoreParentGroups) {
            // The reset comes before this group's own values are applied, so those still count.
            effect = Effect{};
        }
        effect.alpha *= group->alpha_;
        effect.interactable = effect.interactable && group->interactable;
        effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
    }
    return effect;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const Transform* t = object.transform(); t != nullptr; t = t->parent()) {
        chain.push_back(t->gameObject());
    }
    Effect effect;
    // Root first, because a group with ignoreParentGroups discards what was folded before it.
    // Nested alphas of 0.5 and 0.5 give 0.25.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        effect = Combine(effect, **it);
    }
    return effect;
}

} // namespace engine
