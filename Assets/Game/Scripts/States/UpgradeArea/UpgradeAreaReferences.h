#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace Assets::Game::Scripts::States::UpgradeArea {

// What the upgrade area's states share: the opening progress and the bar that shows it.
class UpgradeAreaReferences : public engine::Behaviour {
public:

    engine::Ref<engine::Image> LoadingBar;
    float MaxValue = 1.0f;
    float CurrentValue = 0.0f;

    // Fill = CurrentValue / MaxValue, at once or eased towards it over this frame.
    void SetFillBarValue(bool withLerp);
};

} // namespace Assets::Game::Scripts::States::UpgradeArea
