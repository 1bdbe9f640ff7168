/*
 * Feeds the delay and panel of the fail record to the end-of-level base class.
 */
#pragma once

#include "Assets/Game/Scripts/Managers/UI_Manager/EndOfLevelPanel.h"
#include "Assets/Game/Scripts/Managers/UI_Manager/ScreenRecords.h"

namespace Assets::Game::Scripts::Managers::UI_Manager {

// The levelFail panel of the end-of-level screens.
class UMLevelFail : public EndOfLevelPanel {
public:
    UMLevelFail();

    LevelFail _levelFail;

protected:
    float Delay() const override { return _levelFail.delay; }
    // Returns a reference into _levelFail, so it is valid only as long as this object.
    const engine::Ref<engine::GameObject>& Panel() const override { return _levelFail.Panel; }
};

} // namespace Assets::Game::Scripts::Managers::UI_Manager
