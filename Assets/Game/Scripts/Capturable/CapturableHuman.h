#pragma once

#include "Assets/Game/Scripts/Capturable/CapturableItemBase.h"
#include "Assets/Game/Scripts/Capturable/ICapturable.h"

namespace Assets::Game::Scripts::Capturable {

// A base defender that the squad can take prisoner; always captured without a team.
class CapturableHuman : public CapturableItemBase, public ICapturable {
public:
    // Runs the listeners, leaves the soldier where he stands in the world, plays a heavy pulse.
    void Captured() override;
    // Throws engine::NotImplementedError.
    void Captured(TeamType team) override;
    void SetOwner(const Managers::TeamInfo& team) override;
    void SetOwner(TeamType team) override;
    bool GetCanCapturable() override { return CanCapturable; }
    TeamType GetOwner() override { return Owner; }
    engine::GameObject* GetSceneObject() override { return gameObject(); }
    void SetCanCapturable(bool canCapturable) override { CanCapturable = canCapturable; }
};

} // namespace Assets::Game::Scripts::Capturable
