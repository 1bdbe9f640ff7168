#pragma once

#include "engine/events/Action.h"
#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A control that raises onClick when a press is released over it.
class Button : public Selectable {
public:
    Event<> onClick;

    // Raised after any button's onClick: one place for click feedback such as a sound.
    static Action<>& anyClick();

    void OnPointerClick(const PointerEventData& event) override;
};

} // namespace engine
