/*
 * Routes pointer events to interface elements. ProcessInput rebuilds the layout, then converts
 * each event to screen space and passes it to PressAt, MoveTo or ReleaseAt; Raycast finds the
 * object hit and HandlerFor the component that reacts. A press fixes its handler in the shared
 * Presses list, so later drags and the release go there wherever the pointer is. Tap sends a press
 * and a release through the same path.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include <imgui.h>

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {

// Tap has an id of its own because PressAt drops an earlier press with the same id.
constexpr int kTapPointerId = -100;

struct Press {
    int pointerId = 0;
    Ref<Behaviour> handler; // null when the press hit nothing that reacts
    Vector2 pressPosition;
    Vector2 lastPosition;
};

std::vector<Press>& Presses() {
    static std::vector<Press> presses;
    return presses;
}

Behaviour* HandlerFor(GameObject* hit) {
    // Climbs from the object hit, so a label inside a button reaches the button. The nearest
    // object with an enabled handler wins, then component order.
    for (Transform* t = hit != nullptr ? hit->transform() : nullptr; t != nullptr; t = t->parent()) {
        for (const auto& component : t->gameObject()->components()) {
            auto* behaviour = dynamic_cast<Behaviour*>(component.get());
            if (behaviour != nullptr && behaviour->isActiveAndEnabled() &&
                dynamic_cast<PointerHandler*>(behaviour)) {
                return behaviour;
            }
        }
    }
    return nullptr;
}

bool Accepts(Behaviour* handler) {
    return handler != nullptr && dynamic_cast<PointerHandler*>(handler)->acceptsPointer();
}

// A handler's failure is its own: log it and keep routing.
template <class Call> void Deliver(Behaviour* handler, const char* what, Call&& call) {
    if (handler == nullptr) {
        return;
    }
    try {
        call(*dynamic_cast<PointerHandler*>(handler));
    } catch (const std::exception& error) {
        Log::Error(std::string(what) + " of '" + handler->name() + "' failed: " + error.what());
    }
}

void PressAt(int pointerId, const Vector2& screen) {
    // Clears a press whose release never arrived, keeping one entry per pointer.
    std::erase_if(Presses(), [&](const Press& p) { return p.pointerId == pointerId; });
    Behaviour* handler = HandlerFor(EventSystem::Raycast(screen));
    // Focus is dropped before the new press is delivered, even for a press on nothing; pressing
    // the focused field itself keeps it.
    if (InputField* focused = InputField::focusedField(); focused != nullptr && focused != handler) {
        focused->DeactivateInputField();
    }
    const bool accepted = Accepts(handler);
    // A handler that refuses the pointer is stored as null, so this press brings it no drag,
    // release or click even if it would accept later.
    Presses().push_back(Press{pointerId, accepted ? handler : nullptr, screen, screen});
    if (accepted) {
        const PointerEventData data{pointerId, screen, screen, Vector2::zero()};
        Deliver(handler, "OnPointerDown", [&](PointerHandler& h) { h.OnPointerDown(data); });
    }
}

void MoveTo(int pointerId, const Vector2& screen) {
    for (Press& press : Presses()) {
        if (press.pointerId == pointerId) {
            // The last value is the movement since the previous event: from x 100 to 130 it is 30.
            const PointerEventData data{pointerId, screen, press.pressPosition, screen - press.lastPosition};
            press.lastPosition = screen;
            Deliver(press.handler.get(), "OnDrag", [&](PointerHandler& h) { h.OnDrag(data); });
        }
    }
}

void ReleaseAt(int pointerId, const Vector2& screen) {
    auto it = std::find_if(Presses().begin(), Presses().end(),
                           [&](const Press& p) { return p.pointerId == pointerId; });
    if (it == Presses().end()) {
        return;
    }
    // Copied and erased before any callback, so a handler that changes the press list does not
    // disturb this release.
    const Press press = *it;
    Presses().erase(it);
    Behaviour* handler = press.handler.get();
    if (handler == nullptr) {
        return;
    }
    const PointerEventData data{pointerId, screen, press.pressPosition, screen - press.lastPosition};
    Deliver(handler, "OnPointerUp", [&](PointerHandler& h) { h.OnPointerUp(data); });
    // Evaluated after OnPointerUp, which may have changed the tree. The handler must be found
    // again under the pointer before Accepts looks at it.
    if (HandlerFor(EventSystem::Raycast(screen)) == handler && Accepts(handler)) {
        Deliver(handler, "OnPointerClick", [&](PointerHandler& h) { h.OnPointerClick(data); });
    }
}

bool ImGuiWantsMouse() {
    // ImGui::GetIO needs a current context, so that is tested first.
    return ImGui::GetCurrentContext() != nullptr && ImGui::GetIO().WantCaptureMouse;
}

void ProcessPointerEvent(const PointerEvent& event) {
    const Vector2 screen = EventSystem::WindowToScreen(event.position);
    switch (event.type) {
    case PointerEvent::Type::Down:
        // Presses on the developer windows belong to them.
        if (!ImGuiWantsMouse()) {
            PressAt(event.pointerId, screen);
        }
        break;
    // Moves and releases are not held back by ImGui, so a press begun on the interface can end
    // over a developer window.
    case PointerEvent::Type::Move:
        MoveTo(event.pointerId, screen);
        break;
    case PointerEvent::Type::Up:
        ReleaseAt(event.pointerId, screen);
        break;
    }
}

} // namespace

Vector2 EventSystem::WindowToScreen(const Vector2& windowPoint) {
    // Flips y from down to up: at height 1920, y 100 becomes 1820.
    return {windowPoint.x, UiLayout::screenSize().y - windowPoint.y};
}

void EventSystem::ProcessInput() {
    UiLayout::Rebuild();
    for (const PointerEvent& event : Input::pointerEvents()) {
        ProcessPointerEvent(event);
    }
}

GameObject* EventSystem::Raycast(const Vector2& screenPoint) {
    const std::vector<UiNode>& nodes = UiLayout::nodes();
    // Goes backwards, so the later node wins where elements overlap.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const Graphic* graphic = it->graphic.get();
        if (graphic == nullptr || !graphic->raycastTarget() || !it->blocksRaycasts || !it->rectTransform) {
            continue;
        }
        // The point is taken back into the node's own units, so a rotated rect is tested by its
        // real outline.
        if (it->rect.Contains(it->toScreen.Inverse().Apply(screenPoint))) {
            return graphic->gameObject();
        }
    }
    return nullptr;
}

bool EventSystem::Tap(GameObject& target) {
    const std::vector<UiNode>& nodes = UiLayout::Rebuild();
    auto node = std::find_if(nodes.begin(), nodes.end(),
                             [&](const UiNode& n) { return n.rectTransform.get() == target.transform(); });
    if (node == nodes.end()) {
        return false;
    }
    const Vector2 centre = node->toScreen.Apply(node->rect.center());
    GameObject* hit = Raycast(centre);
    // Either nesting counts: the hit may be a label inside the target or a button around it.
    // Another hit means the target is covered.
    if (hit == nullptr || !(hit->transform()->IsChildOf(target.transform()) ||
                            target.transform()->IsChildOf(hit->transform()))) {
        return false;
    }
    // Checked before PressAt, so a refused tap leaves the focus alone.
    if (!Accepts(HandlerFor(hit))) {
        return false;
    }
    PressAt(kTapPointerId, centre);
    ReleaseAt(kTapPointerId, centre);
    return true;
}

bool EventSystem::IsPointerOverUI() {
    for (const Pointer& pointer : Input::pointers()) {
        if (Raycast(WindowToScreen(pointer.position)) != nullptr) {
            return true;
        }
    }
    return Raycast(WindowToScreen(Input::mousePosition())) != nullptr;
}

void EventSystem::ResetState() {
    // Open presses are dropped without an OnPointerUp.
    Presses().clear();
}

} // namespace engine
