/*
 * Supplies the end-of-level base class with the delay and panel from a record configured on this
 * component.
 */
#pragma once

#include "Assets/Game/Scripts/Managers/UI_Manager/EndOfLevelPanel.h"
#include "Assets/Game/Scripts/Managers/UI_Manager/ScreenRecords.h"

namespace Assets::Game::Scripts::Managers::UI_Manager {

// The levelComplete panel of the end-of-level screens.
class UMLevelComplete : public EndOfLevelPanel {
public:
    UMLevelComplete();

    // Built after the base class, so the base constructor must not call Delay or Panel.
    LevelComplete _levelComplete;

protected:
    float Delay() const override { return _levelComplete.delay; }
    const engine::Ref<engine::GameObject>& Panel() const override { return _levelComplete.Panel; }
};

} // namespace Assets::Game::Scripts::Managers::UI_Manager
