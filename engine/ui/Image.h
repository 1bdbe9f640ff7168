#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// A built-in sprite filling the element's rect, optionally cut to a fill amount: horizontal
// (origin 0 left, 1 right), vertical (0 bottom, 1 top) or radial (0 bottom, 1 right, 2 top,
// 3 left, clockwise or not). Optional drop shadow, border and top-to-bottom shading.
class Image : public Graphic {
public:
    const Sprite& sprite() const { return sprite_; }
    void SetSprite(const Sprite& sprite) { sprite_ = sprite; }

    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount); // clamped to [0, 1]
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Keep the sprite's square shape instead of stretching it (icons always do).
    bool preserveAspect = false;

    Color shadowColor = Color::clear();
    Vector2 shadowOffset; // canvas units, y up
    Color outlineColor = Color::clear();
    float outlineWidth = 0.0f; // canvas units
    float gradient = 0.0f;     // 0..1

    void Draw(UiPainter& painter, const UiNode& node) const override;

private:
    friend void RegisterUiTypes();
    void DrawShape(UiPainter& painter, const UiRect& rect, const Color& color, float shade) const;

    Sprite sprite_;
    FillMethod fillMethod_ = FillMethod::None;
    float fillAmount_ = 1.0f;
};

} // namespace engine
