#pragma once

#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A control that raises onClick when a press is released over it.
class Button : public Selectable {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& event) override;
};

} // namespace engine
