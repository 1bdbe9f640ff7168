/*
 * Keeps the list of enabled canvases and works out an overlay's scale. OnEnable and OnDisable
 * maintain the list in enabling order, and all() returns a copy sorted by creation.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

} // namespace

float Canvas::scaleFactor() const {
    const Vector2 screen = UiLayout::screenSize();
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f) {
        return 1.0f;
    }
    const float logWidth = std::log2(screen.x / referenceResolution_.x);
    const float logHeight = std::log2(screen.y / referenceResolution_.y);
    // Blending logarithms lets opposite ratios cancel: at match 0.5, twice the reference width and
    // half its height give 1 and -1, so the result is 2^0 = 1, where a plain average would give
    // 1.25.
    return std::exp2(Mathf::Lerp(logWidth, logHeight, Mathf::Clamp01(matchWidthOrHeight_)));
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so the canvas does not find itself.
    for (const Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
        if (t->gameObject()->GetComponent<Canvas>() != nullptr) {
            return false;
        }
    }
    return true;
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

std::vector<Canvas*> Canvas::all() {
    std::vector<Canvas*> canvases = Registry();
    std::sort(canvases.begin(), canvases.end(),
              [](const Canvas* a, const Canvas* b) { return a->serial() < b->serial(); });
    return canvases;
}

void Canvas::Awake() {
    // An object with another kind of transform gets a RectTransform, so rectTransform() has one to
    // return.
    if (rectTransform() == nullptr) {
        gameObject()->ReplaceTransform(std::make_unique<RectTransform>());
    }
}

void Canvas::OnEnable() {
    Registry().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
}

} // namespace engine
