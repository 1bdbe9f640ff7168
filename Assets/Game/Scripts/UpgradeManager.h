#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// Shows and hides the upgrade panel that the upgrade areas open. One per level scene.
class UpgradeManager : public engine::Behaviour {
public:
    static inline engine::Ref<UpgradeManager> Instance;

    engine::Ref<engine::GameObject> UpgradeMenu;
    bool IsOpen = false;

    // The panel's own active flag, so that closing it by any path counts.
    bool IsUpgradeMenuOpen() const;
    void ToggleUpgradeMenu(bool value);
    // No upgrade is ever advertised as affordable from outside the panel.
    bool HasEnoughMoneyForAnyUpdate() const { return false; }

    void Awake() override;
    void OnDestroy() override;

private:
    engine::GameObject& Menu() const;
};
