#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

// Loads a configured scene on request (bound to buttons and events in scenes).
class LoadScene : public engine::Behaviour {
public:
    std::string sceneName = "GameScene";

    // The load happens at the end of the frame.
    void LoadGivenScene();
};
