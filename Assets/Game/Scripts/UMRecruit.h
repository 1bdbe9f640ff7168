#pragma once

#include "Assets/Game/Scripts/GameStateHandler.h"

// In the recruit view, switches the display to the recruit items and the recruit camera.
class UMRecruit : public GameStateHandler {
public:
protected:
    void OnGameState(GameState state) override;
};
