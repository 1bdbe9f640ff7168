#pragma once

#include <string>

#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/UpgradeBase.h"

namespace Assets::Game::Scripts::Upgrade {

// The commander's run speed and the soldiers' catch-up speed (world units per second), by level.
class PlayerMoveSpeedUpgrade : public UpgradeBase {
public:
    static inline const std::string kSaveKey = "PlayerMoveSpeedUpgrade";
    static inline engine::Ref<PlayerMoveSpeedUpgrade> Instance;

    void Awake() override;
    void OnDestroy() override;

protected:
    const std::string& SaveKey() const override { return kSaveKey; }
};

} // namespace Assets::Game::Scripts::Upgrade
