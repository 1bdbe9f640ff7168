/*
 * Raises a button's own click event, then the shared one, while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

Action<>& Button::anyClick() {
    static Action<> clicks;
    return clicks;
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) {
        onClick.Invoke();
        anyClick().Invoke();
    }
}

} // namespace engine
