/*
 * Assembles the props from MeshBuilder solids and hand-placed faces. Colour and transform are set
 * just before the part they apply to, and parts overlap or stand slightly proud of each other so
 * that no gaps show. Flag, House and Tower call NextSubMesh once, which puts the cloth or roof in
 * a second material slot; the other props have a single slot. Doors and windows are on the -Z
 * side.
 */
#include "engine/render/PropShapes.h"

#include <cmath>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/render/MeshBuilder.h"

namespace engine::shapes {

namespace {
constexpr Color kBark{0.47f, 0.32f, 0.2f};
constexpr Color kDoor{0.26f, 0.2f, 0.16f};
constexpr Color kLeaves{0.36f, 0.72f, 0.3f};
constexpr Color kLeavesLight{0.5f, 0.8f, 0.36f};
constexpr Color kPoleMetal{0.82f, 0.82f, 0.86f};
constexpr Color kGoldKnob{1.0f, 0.8f, 0.25f};
} // namespace

std::unique_ptr<Mesh> Flag() {
    MeshBuilder b;
    b.SetColor(kPoleMetal);
    b.Prism(6, 0.035f, 0.03f, 0.0f, 2.0f);
    b.SetColor(kGoldKnob);
    // The knob reaches below the pole's top at y = 2, so the two join without a gap.
    b.Icosphere({0.0f, 2.04f, 0.0f}, 0.07f, 0);
    b.NextSubMesh();
    // The cloth waves a little along its length so it reads as fabric from above.
    b.SetColor(Color::white());
    constexpr int kColumns = 4;
    // Matches the pole's top radius, so the cloth starts at the pole's surface.
    constexpr float kLeft = 0.03f;
    constexpr float kRight = 0.95f;
    constexpr float kBottom = 1.35f;
    constexpr float kTop = 1.95f;
    // Column 0 gives 0, which keeps the edge at the pole straight; columns 1 and 3 swing to about
    // 0.07 and -0.07.
    auto waveZ = [](int column) { return 0.07f * std::sin(static_cast<float>(column) * 1.6f); };
    for (int i = 0; i < kColumns; ++i) {
        // Each strip is 0.23 wide, the first from 0.03 to 0.26. The right edge uses the same
        // formulas as the next strip's left edge, so strips meet. The droop grows to 0.16 at the
        // free end, whose corners are at y = 1.19 and 1.79.
        const float x0 = kLeft + (kRight - kLeft) * static_cast<float>(i) / kColumns;
        const float x1 = kLeft + (kRight - kLeft) * static_cast<float>(i + 1) / kColumns;
        const float droop0 = 0.04f * static_cast<float>(i);
        const float droop1 = 0.04f * static_cast<float>(i + 1);
        // The knob's Icosphere left its own orientation rule in force; a double-sided quad sets
        // that rule aside.
        b.DoubleSidedQuad({x0, kBottom - droop0, waveZ(i)}, {x0, kTop - droop0, waveZ(i)},
                          {x1, kTop - droop1, waveZ(i + 1)}, {x1, kBottom - droop1, waveZ(i + 1)});
    }
    return b.Build("Flag");
}

std::unique_ptr<Mesh> StarMedal() {
    constexpr int kPoints = 5;
    constexpr float kOuter = 0.5f;
    constexpr float kInner = 0.22f;
    constexpr float kEdge = 0.06f;
    constexpr float kBulge = 0.16f;
    const Vector3 centre{0.0f, 0.5f, 0.0f};
    std::vector<Vector3> front;
    std::vector<Vector3> back;
    // Ten rim points 36 degrees apart, alternating between the outer and inner radius. The first
    // is at 90 degrees, so one star point is straight up at (0, 1).
    for (int i = 0; i < kPoints * 2; ++i) {
        const float radius = i % 2 == 0 ? kOuter : kInner;
        const float angle = Mathf::PI * 0.5f + Mathf::PI * static_cast<float>(i) / kPoints;
        const float x = radius * std::cos(angle);
        const float y = centre.y + radius * std::sin(angle);
        front.push_back({x, y, -kEdge});
        back.push_back({x, y, kEdge});
    }
    MeshBuilder b;
    // The star is not convex, but its whole surface can be seen from the centre, so turning faces
    // away from that point is still right.
    b.FaceAwayFrom(centre);
    const Vector3 frontTip{0.0f, centre.y, -kBulge};
    const Vector3 backTip{0.0f, centre.y, kBulge};
    const size_t count = front.size();
    for (size_t i = 0; i < count; ++i) {
        const size_t next = (i + 1) % count;
        b.Triangle(frontTip, front[i], front[next]);
        b.Triangle(backTip, back[i], back[next]);
        // The side wall between the front and back rims.
        b.Quad(front[i], back[i], back[next], front[next]);
    }
    return b.Build("StarMedal");
}

std::unique_ptr<Mesh> Coin() {
    MeshBuilder b;
    // Must come before Lathe, which transforms points as it adds them. The turn about X lays the
    // lathe axis along Z so the coin stands on edge, and the lift of 0.5 puts its rim between y =
    // 0 and 1.
    b.SetTransform(Matrix4x4::TRS({0.0f, 0.5f, 0.0f}, Quaternion::Euler(90.0f, 0.0f, 0.0f), Vector3::one()));
    b.Lathe({{0.0f, -0.06f}, {0.42f, -0.06f}, {0.5f, -0.03f}, {0.5f, 0.03f}, {0.42f, 0.06f}, {0.0f, 0.06f}},
            16);
    return b.Build("Coin");
}

std::unique_ptr<Mesh> Banknote() {
    MeshBuilder b;
    b.SetColor({0.56f, 0.82f, 0.46f});
    b.Box({0.0f, 0.02f, 0.0f}, {1.0f, 0.04f, 0.5f});
    b.SetColor({0.36f, 0.66f, 0.32f});
    // Spans y = 0.039 to 0.049: it starts inside the note, whose top is at 0.04, and rises above
    // it. The disc below ends at 0.054, so no two top faces share a plane and flicker.
    b.Box({0.0f, 0.044f, 0.0f}, {0.72f, 0.01f, 0.34f});
    b.SetColor({0.78f, 0.93f, 0.66f});
    b.Prism(10, 0.1f, 0.1f, 0.046f, 0.054f);
    return b.Build("Banknote");
}

std::unique_ptr<Mesh> Tent() {
    constexpr float kHalfWidth = 0.55f;
    constexpr float kRidge = 0.85f;
    constexpr float kHalfDepth = 0.6f;
    MeshBuilder b;
    // A point inside the tent, between the ground and the ridge at 0.85. No floor is added, so the
    // underside is open.
    b.FaceAwayFrom({0.0f, 0.3f, 0.0f});
    const Vector3 leftFront{-kHalfWidth, 0, -kHalfDepth};
    const Vector3 leftBack{-kHalfWidth, 0, kHalfDepth};
    const Vector3 rightFront{kHalfWidth, 0, -kHalfDepth};
    const Vector3 rightBack{kHalfWidth, 0, kHalfDepth};
    const Vector3 ridgeFront{0, kRidge, -kHalfDepth};
    const Vector3 ridgeBack{0, kRidge, kHalfDepth};
    b.Quad(leftFront, leftBack, ridgeBack, ridgeFront);
    b.Quad(rightFront, ridgeFront, ridgeBack, rightBack);
    b.Triangle(leftFront, ridgeFront, rightFront);
    b.Triangle(leftBack, rightBack, ridgeBack);
    b.SetColor(kDoor);
    b.FaceToward(Vector3::back());
    // Set 0.005 in front of the front wall so the two do not fight for the same depth.
    b.Triangle({-0.24f, 0, -kHalfDepth - 0.005f}, {0, 0.56f, -kHalfDepth - 0.005f},
               {0.24f, 0, -kHalfDepth - 0.005f});
    return b.Build("Tent");
}

std::unique_ptr<Mesh> Tree() {
    MeshBuilder b;
    b.SetColor(kBark);
    b.Prism(6, 0.09f, 0.07f, 0.0f, 0.6f);
    b.SetColor(kLeaves);
    // The crown's lowest point lies between y = 0.46 and 0.54 depending on the jitter, below the
    // trunk's top at 0.6, so the trunk always ends inside it.
    b.Icosphere({0.0f, 1.0f, 0.0f}, 0.5f, 1, 0.08f);
    b.SetColor(kLeavesLight);
    b.Icosphere({0.16f, 1.34f, -0.08f}, 0.28f, 0, 0.1f);
    return b.Build("Tree");
}

std::unique_ptr<Mesh> PineTree() {
    MeshBuilder b;
    b.SetColor(kBark);
    b.Prism(6, 0.08f, 0.06f, 0.0f, 0.4f);
    b.SetColor({0.2f, 0.5f, 0.32f});
    // Three cones of equal height, each starting 0.35 below the tip of the one beneath and so
    // hiding it. The middle one is turned by 22.5 degrees, half of an eight-sided step, so its
    // edges fall between those of its neighbours.
    b.Prism(8, 0.55f, 0.0f, 0.3f, 1.05f);
    b.SetColor({0.25f, 0.57f, 0.35f});
    b.Prism(8, 0.43f, 0.0f, 0.7f, 1.45f, 22.5f);
    b.SetColor({0.31f, 0.64f, 0.38f});
    b.Prism(8, 0.3f, 0.0f, 1.1f, 1.85f);
    return b.Build("PineTree");
}

std::unique_ptr<Mesh> Rock() {
    MeshBuilder b;
    b.SetColor({0.62f, 0.63f, 0.66f});
    // Flattens the centre's height as well as the shape: 0.3 becomes 0.21. It has to be set before
    // the Icosphere call.
    b.SetTransform(Matrix4x4::Scale({1.0f, 0.7f, 0.85f}));
    b.Icosphere({0.0f, 0.3f, 0.0f}, 0.45f, 0, 0.22f);
    return b.Build("Rock");
}

std::unique_ptr<Mesh> House() {
    MeshBuilder b;
    b.Box({0.0f, 0.35f, 0.0f}, {1.0f, 0.7f, 0.8f});
    b.SetColor(kDoor);
    // The door spans z = -0.415 to -0.395 and the wall is at -0.4, so it is sunk into the wall and
    // stands 0.015 proud. The windows use the same depth.
    b.Box({0.0f, 0.2f, -0.405f}, {0.22f, 0.4f, 0.02f});
    b.SetColor({0.62f, 0.82f, 0.95f});
    b.Box({-0.3f, 0.42f, -0.405f}, {0.18f, 0.16f, 0.02f});
    b.Box({0.3f, 0.42f, -0.405f}, {0.18f, 0.16f, 0.02f});
    b.NextSubMesh();
    b.SetColor(Color::white());
    // The last Box left the rule pointing away from a window's centre, so the roof needs an inside
    // point of its own, between eaves and ridge.
    b.FaceAwayFrom({0.0f, 0.85f, 0.0f});
    // The eaves are below the wall's top at 0.7 and reach past the walls. Above the front wall, at
    // z = -0.4, the slope is at about 0.75, so the wall does not poke through.
    const Vector3 eaveFrontLeft{-0.58f, 0.66f, -0.5f};
    const Vector3 eaveFrontRight{0.58f, 0.66f, -0.5f};
    const Vector3 eaveBackLeft{-0.58f, 0.66f, 0.5f};
    const Vector3 eaveBackRight{0.58f, 0.66f, 0.5f};
    const Vector3 ridgeLeft{-0.58f, 1.1f, 0.0f};
    const Vector3 ridgeRight{0.58f, 1.1f, 0.0f};
    b.Quad(eaveFrontLeft, ridgeLeft, ridgeRight, eaveFrontRight);
    b.Quad(eaveBackLeft, eaveBackRight, ridgeRight, ridgeLeft);
    b.Triangle(eaveFrontLeft, eaveBackLeft, ridgeLeft);
    b.Triangle(eaveFrontRight, ridgeRight, eaveBackRight);
    // The underside, visible where the roof overhangs the walls.
    b.Quad(eaveFrontLeft, eaveFrontRight, eaveBackRight, eaveBackLeft);
    return b.Build("House");
}

std::unique_ptr<Mesh> Tower() {
    MeshBuilder b;
    // Turning by 22.5 degrees brings a flat side, not a corner, to face -Z, where the door goes.
    b.Prism(8, 0.4f, 0.34f, 0.0f, 1.4f, 22.5f);
    b.SetColor(kDoor);
    b.Box({0.0f, 0.2f, -0.39f}, {0.2f, 0.4f, 0.04f});
    b.NextSubMesh();
    b.SetColor(Color::white());
    // Starts at the wall's top and overhangs it, 0.5 against 0.34. The prism's bottom cap closes
    // the underside, and the same turn lines its edges up with the tower's.
    b.Prism(8, 0.5f, 0.0f, 1.4f, 2.05f, 22.5f);
    return b.Build("Tower");
}

} // namespace engine::shapes
