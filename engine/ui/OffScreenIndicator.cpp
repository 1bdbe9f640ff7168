/*
 * Turns the world positions of enabled targets into screen markers and paints them. Refresh
 * projects each target through the main camera, lets Place choose a spot and direction, and stores
 * the result; Draw only reads that stored list, so Refresh has to run first for the markers to be
 * current. Positions are kept in pixels while sizes and the margin are in canvas units, and the
 * canvas scale factor converts between them.
 */
#include "engine/ui/OffScreenIndicator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/OffScreenIndicatorTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpritePainter.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {

std::vector<OffScreenIndicator*>& Registry() {
    static std::vector<OffScreenIndicator*> indicators;
    return indicators;
}

} // namespace

// Scales the ray from the screen centre to the point until it meets the inset border. On 1920x1080
// with margin 90 the half extents are 870 and 450; a point at (2880, 1020) gives toward (1920,
// 480), factors 0.453 and 0.9375, so the marker lands at (1830, 757.5) on the right edge, at about
// 14 degrees.
IndicatorPlacement OffScreenIndicator::Place(const Vector3& screenPoint, const Vector2& screenSize,
                                             float marginPixels) {
    IndicatorPlacement placement;
    const Vector2 point(screenPoint.x, screenPoint.y);
    const bool behind = screenPoint.z <= 0.0f;
    // The full screen counts here, borders included, so a point lying inside the margin is still
    // on screen and keeps its exact position.
    if (!behind && point.x >= 0.0f && point.x <= screenSize.x && point.y >= 0.0f && point.y <= screenSize.y) {
        placement.position = point;
        placement.angleDegrees = -90.0f;
        placement.onScreen = true;
        return placement;
    }
    const Vector2 centre = screenSize * 0.5f;
    Vector2 toward = point - centre;
    if (behind) {
        // Behind the camera the projection comes out mirrored through the centre.
        toward = -toward;
    }
    // A point at the centre has no direction, so down is chosen; this also guarantees that at
    // least one factor below is finite.
    if (toward.sqrMagnitude() < 1e-6f) {
        toward = Vector2::down();
    }
    // Capping the margin at half the shorter side keeps both half extents from going negative,
    // which would flip the marker to the opposite edge.
    const float margin = std::clamp(marginPixels, 0.0f, std::min(screenSize.x, screenSize.y) * 0.5f);
    const float halfWidth = centre.x - margin;
    const float halfHeight = centre.y - margin;
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // A nearly zero component never reaches its edge, so infinity leaves the decision to the other
    // axis and avoids dividing by zero.
    const float alongX = std::abs(toward.x) > 1e-6f ? halfWidth / std::abs(toward.x) : kInfinity;
    const float alongY = std::abs(toward.y) > 1e-6f ? halfHeight / std::abs(toward.y) : kInfinity;
    placement.position = centre + toward * std::min(alongX, alongY);
    placement.edge = alongX < alongY ? (toward.x < 0.0f ? ScreenEdge::Left : ScreenEdge::Right)
                                     : (toward.y < 0.0f ? ScreenEdge::Bottom : ScreenEdge::Top);
    placement.angleDegrees = std::atan2(toward.y, toward.x) * Mathf::Rad2Deg;
    return placement;
}

float OffScreenIndicator::PixelsPerUnit() const {
    const RectTransform* rect = rectTransform();
    const Canvas* canvas = rect != nullptr ? rect->canvas() : nullptr;
    return canvas != nullptr ? canvas->scaleFactor() : 1.0f;
}

void OffScreenIndicator::Refresh() {
    // Cleared before the camera check, so losing the camera leaves no stale markers.
    placements_.clear();
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        return;
    }
    const Vector2 screen = UiLayout::screenSize();
    const float marginPixels = margin * PixelsPerUnit();
    for (OffScreenIndicatorTarget* target : OffScreenIndicatorTarget::all()) {
        const Vector3 world = target->transform()->position() + target->offset;
        IndicatorPlacement placement = Place(camera->WorldToScreenPoint(world), screen, marginPixels);
        // Either flag is enough to keep an on-screen marker; off-screen ones are always kept.
        if (placement.onScreen && !showOnScreenMarkers && !target->showOnScreen) {
            continue;
        }
        placement.target = target;
        placements_.push_back(placement);
    }
}

std::vector<OffScreenIndicator*> OffScreenIndicator::all() {
    std::vector<OffScreenIndicator*> indicators = Registry();
    // The registry is in enable order, so a component that was switched off and on again sits last
    // until sorted by serial.
    std::sort(indicators.begin(), indicators.end(),
              [](const auto* a, const auto* b) { return a->serial() < b->serial(); });
    return indicators;
}

void OffScreenIndicator::OnEnable() {
    Registry().push_back(this);
}

// Dropping the placements keeps old markers from reappearing on the next enable before a Refresh.
void OffScreenIndicator::OnDisable() {
    std::erase(Registry(), this);
    placements_.clear();
}

void OffScreenIndicator::Draw(UiPainter& painter, const UiNode& node) const {
    const Color tint = DrawColor(node);
    const float scale = PixelsPerUnit();
    const float radius = size * 0.5f;
    const Color white = Color::white().WithAlpha(tint.a);
    const Color rim = Color(0.1f, 0.12f, 0.18f, 0.35f * tint.a);
    for (const IndicatorPlacement& placement : placements_) {
        const OffScreenIndicatorTarget* target = placement.target.get();
        if (target == nullptr) {
            continue;
        }
        const Color colour = target->color * tint;
        Vector2 at = placement.position;
        if (placement.onScreen) {
            // Hovers above the marked point and bobs, pointing down at it.
            const float bob = std::sin(Time::unscaledTime() * 5.0f) * 10.0f * scale;
            // With the default size the centre sits 122.5 units above the point and the tip
            // reaches 89 units down, leaving a gap of 33.5 units that the bob varies by 10 either
            // way.
            at += Vector2(0.0f, (radius * 1.9f + 18.0f) * scale + bob);
            painter.SetFrame(Affine2D::TRS(at, -90.0f, Vector2(scale, scale)));
        } else {
            painter.SetFrame(Affine2D::TRS(at, placement.angleDegrees, Vector2(scale, scale)));
        }
        const float tip = radius + 34.0f;
        // The arrow is modelled along +x and turned by the frame. Its base lies inside the disc
        // radius, so the disc has to be painted afterwards to cover it.
        painter.FillConvex(
            std::vector<Vector2>{{tip + 4.0f, 0.0f}, {radius - 6.0f, 30.0f}, {radius - 6.0f, -30.0f}}, rim);
        painter.FillConvex(std::vector<Vector2>{{tip, 0.0f}, {radius - 8.0f, 26.0f}, {radius - 8.0f, -26.0f}},
                           colour);
        // The disc and its icon stay upright whatever the arrow's direction.
        painter.SetFrame(Affine2D::TRS(at, 0.0f, Vector2(scale, scale)));
        // Same radius as the white disc but 4 units lower, so only a thin shadow shows beneath it.
        painter.FillCircle(Vector2(0.0f, -4.0f), radius + 4.0f, rim);
        painter.FillCircle(Vector2::zero(), radius + 4.0f, white);
        painter.FillCircle(Vector2::zero(), radius - 4.0f, colour);
        const float iconSide = radius * 1.15f;
        SpritePainter::Draw(painter, Sprite::Of(target->icon),
                            UiRect(-iconSide * 0.5f, -iconSide * 0.5f, iconSide, iconSide), white, 0.0f);
    }
}

} // namespace engine
