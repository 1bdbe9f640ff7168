/*
 * Keeps the list of enabled markers that OffScreenIndicator::Refresh walks; callers get a sorted
 * copy, so enabling or disabling a marker does not disturb a loop over it.
 */
#include "engine/ui/OffScreenIndicatorTarget.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<OffScreenIndicatorTarget*>& Registry() {
    static std::vector<OffScreenIndicatorTarget*> targets;
    return targets;
}

} // namespace

std::vector<OffScreenIndicatorTarget*> OffScreenIndicatorTarget::all() {
    std::vector<OffScreenIndicatorTarget*> targets = Registry();
    // Serial order replaces the registry's enable order.
    std::sort(targets.begin(), targets.end(),
              [](const auto* a, const auto* b) { return a->serial() < b->serial(); });
    return targets;
}

void OffScreenIndicatorTarget::OnEnable() {
    Registry().push_back(this);
}

void OffScreenIndicatorTarget::OnDisable() {
    std::erase(Registry(), this);
}

} // namespace engine
