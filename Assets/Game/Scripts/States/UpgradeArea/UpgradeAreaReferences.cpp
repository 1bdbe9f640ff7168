#include "Assets/Game/Scripts/States/UpgradeArea/UpgradeAreaReferences.h"

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/AreaFill.h"

namespace Assets::Game::Scripts::States::UpgradeArea {

void UpgradeAreaReferences::SetFillBarValue(bool withLerp) {
    if (!LoadingBar) {
        throw engine::MissingReferenceError(gameObject()->name() + ": the upgrade area has no LoadingBar");
    }
    // A zero or negative maximum would divide into nonsense; the bar then shows empty.
    const float target = MaxValue > 0.0f ? CurrentValue / MaxValue : 0.0f;
    SetAreaFill(*LoadingBar, target, withLerp);
}

} // namespace Assets::Game::Scripts::States::UpgradeArea
