/*
 * Tests that physics components can be described in JSON: their fields reach the colliders and
 * bodies, and wrong values are reported instead of being applied silently. Load turns a
 * description into objects of the active scene and gathers the errors as text. The tests then look
 * at the fields themselves or query the physics world, which shows whether shapes ended up where
 * the description puts them. The type names used in the JSON are known because the fixture
 * registers the physics types first.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/ObjectBuilder.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/SceneManager.h"

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_tests {
namespace {

using engine::Json;
using engine::Vector3;

class PhysicsData : public PhysicsFixture {
protected:
    // Builds one object description the way scene files are built.
    static engine::GameObject* Load(const Json& description, std::string& errors) {
        // The order matters: BuildObject creates the objects, ReadFields fills in their
        // components, and the roots are activated last, when errors are known. If anything went
        // wrong the roots stay inactive, though the object is still returned. Messages are
        // appended to `errors`, one per line, so pass in an empty string.
        engine::ObjectBuilder builder("inline.json", *engine::SceneManager::activeScene());
        engine::GameObject* object = builder.BuildObject(description, nullptr);
        builder.ReadFields();
        for (const engine::LoadError& error : builder.errors()) {
            errors += error.ToString() + "\n";
        }
        for (const auto& [root, active] : builder.roots()) {
            root->SetActive(active && builder.ok());
        }
        return object;
    }
};

TEST_F(PhysicsData, CollidersAndBodiesComeFromSceneFiles) {
    const Json crate = Json::parse(R"({
        "name": "Crate", "position": [0, 0, 0],
        "components": [
            {"type": "BoxCollider", "fields": {"size": [2, 1, 2], "center": [0, 0.5, 0]}},
            {"type": "Rigidbody", "fields": {"mass": 3, "isKinematic": true, "useGravity": false,
                                             "constraints": ["FreezeRotation", "FreezePositionY"]}}
        ],
        "children": [{"name": "Floor", "position": [0, -1, 0],
                      "components": [{"type": "MeshCollider", "fields": {"primitive": "Plane", "isTrigger": false}}]}]
    })");
    std::string errors;
    engine::GameObject* object = Load(crate, errors);
    // Stops here on an error, because the code below dereferences the body without checking it.
    ASSERT_TRUE(errors.empty()) << errors;
    auto* body = object->GetComponent<engine::Rigidbody>();
    EXPECT_EQ(body->constraints,
              engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionY);
    EXPECT_TRUE(body->isKinematic);
    // With height 1 and its centre at 0.5 the box covers y from 0 to 1, so a small sphere at 0.9
    // lies inside. Were the centre ignored, the box would end at 0.5 and nothing would be found.
    EXPECT_EQ(engine::Physics::OverlapSphere(Vector3(0.9f, 0.9f, 0.9f), 0.05f).size(), 1u)
        << "box raised by center";
    engine::RaycastHit hit;
    // At x = 4 and z = 4 the ray passes well outside the crate, which reaches only to 1, and can
    // hit nothing but the floor.
    ASSERT_TRUE(engine::Physics::Raycast(Vector3(4, 0, 4), Vector3::down(), hit));
    EXPECT_NEAR(hit.point.y, -1.0f, 0.02f) << "a convex hull, which stands out by its margin";
    EXPECT_EQ(hit.rigidbody.get(), body) << "the floor is a child of the body and moves with it";
}

TEST_F(PhysicsData, BadFieldValuesAreReportedWithTheirPath) {
    // Two components are wrong in one description, so the test also shows that the first error
    // does not keep the second from being reported.
    const Json broken = Json::parse(R"({
        "name": "Broken",
        "components": [
            {"type": "CapsuleCollider", "fields": {"radius": "wide"}},
            {"type": "Rigidbody", "fields": {"constraints": "FreezeEverything"}}
        ]
    })");
    std::string errors;
    Load(broken, errors);
    EXPECT_NE(errors.find("radius"), std::string::npos) << errors;
    EXPECT_NE(errors.find("expected a constraint flag"), std::string::npos) << errors;
}

} // namespace
} // namespace physics_tests
