/*
 * Lays out a string inside a rect and draws it with optional shadow, outline and caret. Draw
 * breaks the text into lines, shrinks the font and breaks again while best fit asks for it, then
 * places each line by the alignment. Positions are in canvas units with y up, and a line is placed
 * by its top left corner.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {

struct Line {
    // A view into the string being drawn, so a Line must not outlive that string.
    std::string_view text;
    float width = 0.0f;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::vector<Line> BreakLines(UiPainter& painter, ImFont* font, float size, std::string_view text, bool wrap,
                             float width) {
    std::vector<Line> lines;
    size_t start = 0;
    // The comparison includes the end, so empty text gives one empty line and "a\n" gives two. The
    // result is therefore never empty, and Draw can rely on that when it subtracts 1 from the line
    // count.
    while (start <= text.size()) {
        size_t stop = text.find('\n', start);
        if (stop == std::string_view::npos) {
            stop = text.size();
        }
        const char* at = text.data() + start;
        const char* end = text.data() + stop;
        do {
            const char* cut = end;
            if (wrap && width > 0.0f) {
                cut = painter.WrapPosition(font, size, at, end, width);
                if (cut <= at) {
                    // Never stall: take at least one whole UTF-8 character.
                    cut = at + 1;
                    // Bytes of the form 10xxxxxx continue a character. For the pair C3 A9 the cut
                    // moves from 1 to 2, keeping both bytes together.
                    while (cut < end && (static_cast<unsigned char>(*cut) & 0xC0) == 0x80) {
                        ++cut;
                    }
                }
            }
            const char* trimmed = cut;
            // Trailing blanks, including the \r of a Windows line end, would otherwise count in
            // the width and shift centred or right-aligned lines.
            while (trimmed > at && IsBlank(*(trimmed - 1))) {
                --trimmed;
            }
            const std::string_view piece(at, static_cast<size_t>(trimmed - at));
            lines.push_back({piece, painter.MeasureWidth(font, size, piece)});
            at = cut;
            // Skips the blanks at a wrap so the next line does not start with them; indentation at
            // the start of a paragraph is kept.
            while (at < end && IsBlank(*at)) {
                ++at;
            }
        } while (at < end);
        start = stop + 1;
    }
    return lines;
}

} // namespace

void Text::Draw(UiPainter& painter, const UiNode& node) const {
    const Color color = DrawColor(node);
    if (color.a <= 0.0f || fontSize_ <= 0.0f) {
        return;
    }
    const UiRect rect = node.rect;
    float size = fontSize_;
    ImFont* font = painter.Font(bold, size);
    std::vector<Line> lines = BreakLines(painter, font, size, text_, wordWrap, rect.width);
    auto fits = [&] {
        float widest = 0.0f;
        for (const Line& line : lines) {
            widest = std::max(widest, line.width);
        }
        // The last line adds only its own size, not a full step: three lines at size 20 and
        // spacing 1.2 need 20 * (2.4 + 1) = 68.
        const float height = size * (lineSpacing * static_cast<float>(lines.size() - 1) + 1.0f);
        return widest <= rect.width + 0.5f && height <= rect.height + 0.5f;
    };
    // Shrinks by 8% a round, for example 40, 36.8, 33.9, and wraps again each time because the
    // breaks move. The max lands exactly on minFontSize, which ends the loop even if the text
    // still does not fit.
    while (bestFit && size > minFontSize && !fits()) {
        size = std::max(minFontSize, size * 0.92f);
        font = painter.Font(bold, size);
        lines = BreakLines(painter, font, size, text_, wordWrap, rect.width);
    }

    // The alignment counts row by row from the top left, three to a row: 5 gives column 2 and row
    // 1, the right side at middle height.
    const int column = static_cast<int>(alignment_) % 3;
    const int row = static_cast<int>(alignment_) / 3;
    const float lineStep = size * lineSpacing;
    const float total = lineStep * static_cast<float>(lines.size() - 1) + size;
    const float top =
        row == 0 ? rect.yMax() : (row == 1 ? rect.center().y + total * 0.5f : rect.yMin() + total);

    const float outlineDraw = outlineWidth * painter.drawUnitsPerLocal();
    // The outline is made of copies of the text set in a circle; a thick one needs more of them to
    // hide the gaps between copies.
    const int outlineSteps = outlineDraw > 2.5f ? 16 : 8;
    Color outline = outlineColor;
    // Outline and shadow are scaled by the text's alpha so they fade together with it.
    outline.a *= color.a;
    Color shadow = shadowColor;
    shadow.a *= color.a;

    Vector2 caretAt;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const float x = column == 0
                            ? rect.xMin()
                            : (column == 1 ? rect.center().x - line.width * 0.5f : rect.xMax() - line.width);
        const Vector2 at(x, top - lineStep * static_cast<float>(i));
        // Overwritten for each line, so after the loop it marks the end of the last one.
        caretAt = Vector2(x + line.width, at.y);
        if (shadow.a > 0.0f && shadowOffset.sqrMagnitude() > 0.0f) {
            painter.DrawText(font, size, at + shadowOffset, line.text, shadow);
        }
        if (outline.a > 0.0f && outlineWidth > 0.0f) {
            for (int k = 0; k < outlineSteps; ++k) {
                const float angle =
                    360.0f * static_cast<float>(k) / static_cast<float>(outlineSteps) * Mathf::Deg2Rad;
                painter.DrawText(font, size, at + Vector2(std::cos(angle), std::sin(angle)) * outlineWidth,
                                 line.text, outline);
            }
        }
        painter.DrawText(font, size, at, line.text, color);
    }
    if (caretVisible_) {
        const float left = caretAt.x + size * 0.06f;
        // At least 1.5 draw units wide, so the caret stays visible with small text or a
        // scaled-down canvas.
        const float width = std::max(size * 0.07f, 1.5f / std::max(0.01f, painter.drawUnitsPerLocal()));
        // The caret spans from 0.1 to 0.95 of the size below the line's top. Its alpha comes from
        // the node alone, so a translucent text colour does not fade it.
        painter.FillConvex(
            UiGeometry::RectPoints(UiRect(left, caretAt.y - size * 0.95f, width, size * 0.85f)),
            color.WithAlpha(1.0f * node.alpha));
    }
}

} // namespace engine
