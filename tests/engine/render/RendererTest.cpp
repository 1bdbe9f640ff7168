/*
 * Checks how a mesh renderer picks its colour and material, when it is in the static list of
 * enabled renderers, and how its bounds follow the transform. Colour resolves from the slot
 * override to the whole-renderer override to the slot's material, and an empty slot uses the
 * default material.
 */
#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"

#include "tests/engine/render/RenderFixture.h"

namespace render_tests {
namespace {

using engine::Color;
using engine::Material;
using engine::MeshRenderer;

class RendererTest : public RenderFixture {};

// Compares addresses without dereferencing the renderer.
bool Registered(const MeshRenderer* renderer) {
    const auto& all = MeshRenderer::enabledRenderers();
    return std::find(all.begin(), all.end(), renderer) != all.end();
}

TEST_F(RendererTest, ColourOverridesLeaveTheSharedMaterialUntouched) {
    Material shared;
    shared.SetColor(Color::red());
    auto* a = engine::GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = engine::GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(&shared);
    b->SetSharedMaterial(&shared);
    a->SetColor(Color::blue());
    EXPECT_EQ(Color::blue(), a->drawnColor(0));
    // The other renderer on the same material shows whether the override leaked into shared state.
    EXPECT_EQ(Color::red(), b->drawnColor(0));
    EXPECT_EQ(Color::red(), shared.color());
    a->ClearColorOverrides();
    EXPECT_EQ(Color::red(), a->drawnColor(0));
}

TEST_F(RendererTest, ASlotOverrideBeatsTheWholeRendererOne) {
    auto* renderer = engine::GameObject::Create("Flag")->AddComponent<MeshRenderer>();
    renderer->SetColor(Color::green());
    renderer->SetColorAt(1, Color::yellow());
    EXPECT_EQ(Color::green(), renderer->drawnColor(0));
    EXPECT_EQ(Color::yellow(), renderer->drawnColor(1));
    // Index -1 must not pick up the override stored for slot 1.
    EXPECT_FALSE(renderer->colorOverride(-1) == std::optional<Color>(Color::yellow()));
    // A later whole-renderer colour replaces the slot ones.
    renderer->SetColor(Color::white());
    EXPECT_EQ(Color::white(), renderer->drawnColor(1));
}

TEST_F(RendererTest, EmptySlotsDrawTheDefaultMaterial) {
    auto* renderer = engine::GameObject::Create("Box")->AddComponent<MeshRenderer>();
    Material second;
    // Setting slot 2 on a renderer without materials grows the list to three and leaves slots 0
    // and 1 null.
    renderer->SetSharedMaterial(2, &second);
    EXPECT_EQ(3u, renderer->sharedMaterials().size());
    EXPECT_EQ(nullptr, renderer->sharedMaterial(1));
    // The shared material of an empty slot reads as null, but the drawn one is a reference and so
    // needs a real material behind it.
    EXPECT_EQ(Material::Default(), &renderer->drawnMaterial(1));
    EXPECT_EQ(&second, &renderer->drawnMaterial(2));
    // A slot past the end of the list behaves like an empty one.
    EXPECT_EQ(Material::Default(), &renderer->drawnMaterial(9));
}

TEST_F(RendererTest, OnlyLiveRenderersAreDrawn) {
    engine::GameObject* object = engine::GameObject::Create("Box");
    auto* renderer = object->AddComponent<MeshRenderer>();
    EXPECT_TRUE(Registered(renderer));
    renderer->SetEnabled(false);
    EXPECT_FALSE(Registered(renderer));
    // Enabled again first, so the inactive object is the only reason left for the renderer to drop
    // out.
    renderer->SetEnabled(true);
    object->SetActive(false);
    EXPECT_FALSE(Registered(renderer));
    object->SetActive(true);
    // The object is active again here, so its renderer is listed when destruction starts. Destroy
    // is deferred, hence the frame before the check.
    engine::Object::Destroy(object);
    Frames(1);
    EXPECT_TRUE(MeshRenderer::enabledRenderers().empty());
}

TEST_F(RendererTest, BoundsFollowTheTransform) {
    engine::GameObject* object = engine::GameObject::Create("Box");
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetMesh(engine::Meshes::Box());
    object->transform()->SetPosition({3, 0, 0});
    object->transform()->SetLocalScale({2, 4, 2});
    ExpectNear({3, 0, 0}, renderer->bounds().center, 1e-5f);
    // Extents are half sizes: the unit box has 0.5 on each axis, so scale (2, 4, 2) gives (1, 2,
    // 1).
    ExpectNear({1, 2, 1}, renderer->bounds().extents, 1e-5f);
}

} // namespace
} // namespace render_tests
