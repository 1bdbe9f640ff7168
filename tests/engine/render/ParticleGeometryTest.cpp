/*
 * Emits bursts of particles in front of and behind a fixed camera and checks the billboard
 * vertices built from them. SetUp registers the animation types before a ParticleSystem is added
 * and places the camera at z = -10 looking along +Z, so world z stands in for view depth in the
 * checks.
 */
#include "engine/render/ParticleGeometry.h"

#include "engine/anim/AnimTypes.h"
#include "engine/anim/ParticleSystem.h"

#include "tests/engine/render/RenderFixture.h"

namespace render_tests {
namespace {

class ParticleGeometryTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        engine::RegisterAnimTypes();
        camera_ = MakeCamera("Camera", {0, 0, -10.0f}, {0, 0, 0});
    }

    void Burst(const engine::Vector3& position, int count) {
        engine::GameObject* object = engine::GameObject::Create("Sparks");
        object->transform()->SetPosition(position);
        auto* system = object->AddComponent<engine::ParticleSystem>();
        system->Emit(count);
    }

    engine::Camera* camera_ = nullptr;
};

TEST_F(ParticleGeometryTest, MakesACameraFacingQuadPerVisibleParticleFarToNear) {
    Burst({0, 0, 0}, 3);
    Burst({0, 0, 20.0f}, 2);
    Burst({0, 0, -30.0f}, 4); // behind the camera
    std::vector<engine::BillboardVertex> out;
    // Six vertices per quad: (3 + 2) * 6 = 30, with nothing for the four particles behind the
    // camera.
    ASSERT_EQ(30u, engine::ParticleGeometry::Build(*camera_, out));
    // The far burst was emitted second, so emission order alone would fail this.
    EXPECT_GT(out.front().position.z, 15.0f) << "the far burst comes first";
    // Each quad faces the camera: all its corners share the particle's depth.
    for (size_t i = 0; i < out.size(); i += 6) {
        EXPECT_FLOAT_EQ(out[i].position.z, out[i + 2].position.z);
        EXPECT_EQ(engine::Vector2(0, 0), out[i].uv);
        EXPECT_EQ(engine::Vector2(1, 1), out[i + 2].uv);
    }
}

} // namespace
} // namespace render_tests
