#include "Assets/Game/Scripts/States/UpgradeArea/UpgradeAreaReferences.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Assets::Game::Scripts::States::UpgradeArea {

void UpgradeAreaReferences::SetFillBarValue(bool withLerp) {
    if (!LoadingBar) {
        throw engine::MissingReferenceError(gameObject()->name() + ": the upgrade area has no LoadingBar");
    }
    // A zero or negative maximum would divide into nonsense; the bar then shows empty.
    const float target = MaxValue > 0.0f ? CurrentValue / MaxValue : 0.0f;
    if (!withLerp) {
        LoadingBar->SetFillAmount(target);
        return;
    }
    const float fill = LoadingBar->fillAmount();
    const float step = std::clamp(kLerpRate * engine::Time::deltaTime(), 0.0f, 1.0f);
    LoadingBar->SetFillAmount(fill + (target - fill) * step);
}

} // namespace Assets::Game::Scripts::States::UpgradeArea
