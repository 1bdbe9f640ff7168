#pragma once

#include <string>

#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/UpgradeBase.h"

namespace Assets::Game::Scripts::Upgrade {

// The commander's carrying capacity in medal weight units, by level.
class PlayerCarryCapacityUpgrade : public UpgradeBase {
public:
    static inline const std::string kSaveKey = "PlayerCarryCapacityUpgrade";
    static inline engine::Ref<PlayerCarryCapacityUpgrade> Instance;

    void Awake() override;
    void OnDestroy() override;

protected:
    const std::string& SaveKey() const override { return kSaveKey; }
};

} // namespace Assets::Game::Scripts::Upgrade
