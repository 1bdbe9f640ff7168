#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class RectTransform;
class UiPainter;
struct UiNode;

// Something drawn in a rect transform's rectangle. Its colour is multiplied by a state tint
// (set by controls for pressed and disabled looks) and by the canvas groups' alpha. Raycast
// targets catch pointers, topmost first.
class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    Color stateTint() const { return stateTint_; }
    void SetStateTint(const Color& tint) { stateTint_ = tint; }

    RectTransform* rectTransform() const;

    // Draws into the painter, already set to this element's frame. Called only with a live
    // graphics context.
    virtual void Draw(UiPainter& painter, const UiNode& node) const = 0;

protected:
    // The colour to draw with: own colour, state tint and the node's alpha.
    Color DrawColor(const UiNode& node) const;

    Color color_ = Color::white();
    bool raycastTarget_ = true;
    Color stateTint_ = Color::white();

private:
    friend void RegisterUiTypes();
};

} // namespace engine
