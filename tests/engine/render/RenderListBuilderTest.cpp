/*
 * Places objects in a small world, builds the render list for one camera and checks what ends up
 * in it. Each test arranges renderers, lights, lines or settings first and then calls Build, which
 * returns a snapshot to inspect. Together the tests cover culling, shadow casters, draw order,
 * material slots, lighting values and line geometry.
 */
#include "engine/render/RenderListBuilder.h"

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"

#include "tests/engine/render/RenderFixture.h"

namespace render_tests {
namespace {

using engine::Material;
using engine::MeshRenderer;
using engine::RenderList;
using engine::RenderListBuilder;
using engine::Vector3;

class RenderListBuilderTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // Looking along +Z from z = -10.
        camera_ = MakeCamera("Camera", {0, 0, -10.0f}, {0, 0, 0});
    }

    // A null mesh is passed on as it is, to test a renderer with nothing to draw. A null material
    // leaves slot 0 empty, which draws with the default material.
    MeshRenderer* Place(const char* name, engine::Mesh* mesh, const Vector3& position,
                        Material* material = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetMesh(mesh);
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    RenderList Build() {
        RenderList list;
        RenderListBuilder::Build(*camera_, list);
        return list;
    }

    engine::Camera* camera_ = nullptr;
};

TEST_F(RenderListBuilderTest, DrawsWhatTheCameraSeesOnItsLayers) {
    Place("InView", engine::Meshes::Box(), {0, 0, 0});
    // The camera stands at z = -10, so this box is 20 units behind it.
    Place("Behind", engine::Meshes::Box(), {0, 0, -30.0f});
    Place("FarLeft", engine::Meshes::Box(), {-200.0f, 0, 0});
    MeshRenderer* hidden = Place("OtherLayer", engine::Meshes::Box(), {1, 0, 0});
    hidden->gameObject()->SetLayer(5);
    // The mask has every bit set but bit 5. The box on layer 5 stands at x = 1, well inside the
    // view, so only the mask can keep it out.
    camera_->SetCullingMask(engine::LayerMask{~(1u << 5)});
    Place("NoMesh", nullptr, {0, 1, 0});
    const RenderList list = Build();
    // Of the five renderers placed, just InView passes the view, layer and mesh tests.
    ASSERT_EQ(1u, list.opaque.size());
    EXPECT_TRUE(list.opaque[0].visible);
}

TEST_F(RenderListBuilderTest, KeepsAnUnseenCasterWhoseShadowIsInView) {
    auto* sun = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
    // Light travelling down and towards +X: a caster left of the view throws its shadow into it.
    sun->transform()->SetRotation(engine::Quaternion::LookRotation(Vector3{1.0f, -0.5f, 0.0f}));
    camera_->transform()->SetPosition({0, 10.0f, -10.0f});
    camera_->transform()->LookAt(Vector3::zero());
    // The light moves 2 units right for each unit down. From y = 10 the shadow therefore reaches y
    // = 0 at x = -22 + 20 = -2, close to the origin the camera looks at, while the box itself
    // stays outside the view.
    Place("HighUp", engine::Meshes::Box(), {-22.0f, 10.0f, 0.0f});
    const RenderList list = Build();
    ASSERT_TRUE(list.lighting.shadows);
    ASSERT_EQ(1u, list.opaque.size());
    // Being in the opaque list does not mean being on screen: a caster kept for its shadow alone
    // has visible off and castsShadow on.
    EXPECT_FALSE(list.opaque[0].visible);
    EXPECT_TRUE(list.opaque[0].castsShadow);
}

TEST_F(RenderListBuilderTest, GroupsOpaqueDrawsAndSortsTransparentFarToNear) {
    Material glass;
    glass.SetTransparent(true);
    Material paint;
    Place("GlassNear", engine::Meshes::Sphere(), {0, 0, 1}, &glass);
    // The sphere is created between the two boxes with the same material, so plain creation order
    // would keep the boxes apart.
    Place("BoxA", engine::Meshes::Box(), {1, 0, 0}, &paint);
    Place("Sphere", engine::Meshes::Sphere(), {2, 0, 0}, &paint);
    Place("BoxB", engine::Meshes::Box(), {3, 0, 0}, &paint);
    Place("GlassFar", engine::Meshes::Sphere(), {0, 0, 5}, &glass);
    const RenderList list = Build();
    // The next check compares the two neighbouring pairs and passes when exactly one matches: box,
    // box, sphere gives true and false, while box, sphere, box gives false twice and fails.
    ASSERT_EQ(3u, list.opaque.size());
    // Which mesh comes first depends on creation order; the two boxes must be neighbours.
    EXPECT_NE(list.opaque[0].mesh == list.opaque[1].mesh, list.opaque[1].mesh == list.opaque[2].mesh)
        << "the two boxes sit side by side for batching";
    ASSERT_EQ(2u, list.transparent.size());
    // From z = -10 the depths are 15 for GlassFar and 11 for GlassNear. The near one was created
    // first, so the order has to come from sorting.
    EXPECT_GT(list.transparent[0].viewDepth, list.transparent[1].viewDepth);
}

TEST_F(RenderListBuilderTest, EachSubmeshDrawsWithItsSlot) {
    Material cloth;
    cloth.SetColor(engine::Color::blue());
    MeshRenderer* flag = Place("Flag", engine::Meshes::Flag(), {0, 0, 0});
    // Place left slot 0 empty, so submesh 0 must fall back to the default material while submesh 1
    // takes the cloth.
    flag->SetSharedMaterial(1, &cloth);
    const RenderList list = Build();
    ASSERT_EQ(2u, list.opaque.size());
    for (const engine::MeshDraw& draw : list.opaque) {
        EXPECT_EQ(draw.subMesh == 1 ? &cloth : Material::Default(), draw.material);
    }
}

TEST_F(RenderListBuilderTest, CarriesTheScenesLightingAndTheCamera) {
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogStartDistance(10.0f);
    // The end lies before the start on purpose. The list must still carry an end greater than the
    // start, so that dividing by their difference stays defined.
    engine::RenderSettings::SetFogEndDistance(5.0f);
    camera_->SetBackgroundColor(engine::Color::magenta());
    const RenderList list = Build();
    // No light exists in this world, so the list has to report that there is no sun.
    EXPECT_FALSE(list.lighting.hasSun);
    EXPECT_TRUE(list.lighting.fog);
    EXPECT_GT(list.lighting.fogEnd, list.lighting.fogStart) << "a reversed range must not divide by zero";
    EXPECT_EQ(engine::Color::magenta(), list.clearColor);
    ExpectNear({0, 0, -10.0f}, list.cameraPosition, 1e-6f);
}

TEST_F(RenderListBuilderTest, GathersLineStrips) {
    auto* line = engine::GameObject::Create("Path")->AddComponent<engine::LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    line->SetPattern(engine::LinePattern::Dotted);
    const RenderList list = Build();
    ASSERT_EQ(1u, list.lines.size());
    // Three points make two segments, and 12 vertices is six for each.
    EXPECT_EQ(12u, list.lines[0].vertexCount);
    EXPECT_EQ(engine::LinePattern::Dotted, list.lines[0].pattern);
    // Vertices live in one buffer for the whole list; with a single strip, its count must equal
    // the buffer's size.
    EXPECT_EQ(list.lineVertices.size(), list.lines[0].vertexCount);
}

} // namespace
} // namespace render_tests
