/*
 * Checks the triangles built for a line: how many there are, the distance and width stored in
 * their vertices, and where the path lies in the world. Each segment that has a length gives six
 * vertices, two triangles of its own. Distance and width are worked out along the whole path, not
 * for each segment anew.
 */
#include "engine/render/LineGeometry.h"

#include "tests/engine/render/RenderFixture.h"

namespace render_tests {
namespace {

using engine::LineGeometry;
using engine::LineRenderer;
using engine::LineVertex;
using engine::Vector3;

class LineGeometryTest : public RenderFixture {
protected:
    LineRenderer* Line(std::vector<Vector3> points) {
        auto* line = engine::GameObject::Create("Line")->AddComponent<LineRenderer>();
        line->SetPositions(std::move(points));
        return line;
    }
    std::vector<LineVertex> Build(const LineRenderer& line) {
        std::vector<LineVertex> out;
        LineGeometry::Build(line, {0, 10.0f, 0}, out);
        return out;
    }
};

TEST_F(LineGeometryTest, MakesTwoTrianglesPerSegment) {
    struct Case {
        std::vector<Vector3> points;
        bool loop;
        size_t vertices;
    };
    // Open, the four corners make three segments and 18 vertices; the closing side adds six for
    // 24.
    const std::vector<Vector3> square = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    const Case cases[] = {
        {{}, false, 0},
        {{{0, 0, 0}}, false, 0},
        {{{0, 0, 0}, {0, 0, 0}}, false, 0},                        // no length
        {{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}, false, 12}, // repeated point skipped
        {square, false, 18},
        {square, true, 24}, // the loop closes back to the first point
    };
    for (const Case& c : cases) {
        LineRenderer* line = Line(c.points);
        line->SetLoop(c.loop);
        EXPECT_EQ(c.vertices, Build(*line).size()) << c.points.size() << " points, loop " << c.loop;
    }
}

TEST_F(LineGeometryTest, DistanceRunsAlongAndWidthTapers) {
    LineRenderer* line = Line({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}});
    line->SetAlignment(engine::LineAlignment::Flat);
    // The multiplier scales both the start and the end width, so the line runs from 2 * 0.5 = 1
    // down to 0.
    line->SetWidthMultiplier(0.5f);
    line->SetStartWidth(2.0f);
    line->SetEndWidth(0.0f);
    const std::vector<LineVertex> v = Build(*line);
    ASSERT_EQ(12u, v.size());
    // Vertices 0 to 5 belong to the first segment and 6 to 11 to the second. Vertex 0 is at the
    // start, 2 at the corner after 2 units, and 8 at the end after 4.
    EXPECT_FLOAT_EQ(0.0f, v[0].distance);
    EXPECT_FLOAT_EQ(2.0f, v[2].distance);
    EXPECT_FLOAT_EQ(4.0f, v[8].distance);
    EXPECT_FLOAT_EQ(1.0f, v[0].width);
    // The corner is halfway along the path of 4 units, so the width there is half of the starting
    // 1.
    EXPECT_FLOAT_EQ(0.5f, v[2].width);
    EXPECT_FLOAT_EQ(0.0f, v[8].width);
    // Flat lines lie in the ground plane, half their width either side of the path.
    for (const LineVertex& vertex : v) {
        EXPECT_FLOAT_EQ(0.0f, vertex.position.y);
    }
    // The first segment runs along x, so its width of 1 spreads 0.5 to either side in z. The sign
    // depends on the side, hence the absolute value.
    EXPECT_NEAR(0.5f, std::abs(v[0].position.z), 1e-5f);
}

TEST_F(LineGeometryTest, LocalPositionsFollowTheTransform) {
    LineRenderer* line = Line({{0, 0, 0}, {1, 0, 0}});
    // From here on the points count as local, so moving the object by 5 in z carries the point (1,
    // 0, 0) to (1, 0, 5).
    line->SetUseWorldSpace(false);
    line->transform()->SetPosition({0, 0, 5.0f});
    const std::vector<Vector3> path = line->WorldPath();
    ASSERT_EQ(2u, path.size());
    ExpectNear({1, 0, 5.0f}, path[1], 1e-6f);
}

} // namespace
} // namespace render_tests
