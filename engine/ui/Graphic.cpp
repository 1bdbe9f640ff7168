/*
 * Finds the rect transform by a checked cast, null for a plain transform, and multiplies the
 * colour factors for drawing.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Color Graphic::DrawColor(const UiNode& node) const {
    Color c = color_ * stateTint_;
    c.a *= node.alpha;
    return c;
}

} // namespace engine
