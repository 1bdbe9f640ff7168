#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A label in the element's rect, DejaVu Sans (Bold by default). Sizes in canvas units. Lines
// break at '\n' and, with wordWrap, at the rect's width; bestFit shrinks the size (down to
// minFontSize) until the text fits. Not a raycast target unless asked.
class Text : public Graphic {
public:
    Text() { raycastTarget_ = false; }

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }

    bool bold = true;
    bool wordWrap = true;
    bool bestFit = false;
    float minFontSize = 10.0f;
    float lineSpacing = 1.0f;
    Color outlineColor = Color::clear();
    float outlineWidth = 0.0f; // canvas units
    Color shadowColor = Color::clear();
    Vector2 shadowOffset; // canvas units, y up

    // A text cursor after the last character (input fields); visual only.
    void SetCaretVisible(bool visible) { caretVisible_ = visible; }

    void Draw(UiPainter& painter, const UiNode& node) const override;

private:
    friend void RegisterUiTypes();
    std::string text_;
    float fontSize_ = 48.0f;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool caretVisible_ = false;
};

} // namespace engine
