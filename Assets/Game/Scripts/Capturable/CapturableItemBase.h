#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"

#include "Assets/Game/Scripts/CapturableItemType.h"
#include "Assets/Game/Scripts/TeamType.h"

namespace Assets::Game::Scripts::Capturable {

// What every capturable item keeps: its kind, its owner and whether a capture is accepted now.
class CapturableItemBase : public engine::Behaviour {
public:
    CapturableItemType Basetype = CapturableItemType::None;
    TeamType Owner = TeamType::None;
    engine::Event<> OnCaptureEvent;
    bool CanCapturable = false; // true from Start on; the capture switches it off on a wrecked zone

    TeamType GetOwner() const { return Owner; }

    void Start() override;
};

} // namespace Assets::Game::Scripts::Capturable
