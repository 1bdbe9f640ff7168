#include "Assets/Game/Scripts/CircleInsideDetection.h"

bool CircleInsideDetection::IsPointInPolygon(engine::Vector2 point,
                                             std::span<const engine::Vector2> polygon) {
    if (polygon.empty()) {
        return false;
    }
    bool inside = false;
    std::size_t j = polygon.size() - 1;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const engine::Vector2& a = polygon[i];
        const engine::Vector2& b = polygon[j];
        // The division only runs when the edge spans point.y, so a flat edge never divides by zero.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x - a.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
            inside = !inside;
        }
        j = i;
    }
    return inside;
}
