/*
 * Checks the built-in meshes, the validation of mesh data, the builder's winding rule, and the
 * reading of meshes from content files. A triangle's winding decides which side is its front, and
 * flat shading needs the stored normals to agree with it, so much of the work here compares
 * normals with cross products of edges. Validation is a separate step that returns an empty text
 * for a sound mesh and otherwise names the fault. The asset tests at the end point the asset
 * database at a temporary folder and must put the old one back.
 */
#include "engine/render/Meshes.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshSerializer.h"

#include "tests/engine/render/RenderFixture.h"
#include "tests/support/LogCapture.h"

namespace render_tests {
namespace {

using engine::Mesh;
using engine::Meshes;
using engine::Vector3;

class MeshesTest : public RenderFixture {};

// Every triangle's stored normal agrees with its winding and is the face's own.
void ExpectFlatAndWoundFront(const Mesh& mesh) {
    // Recomputes each face's normal from its corners in index order and compares it with the three
    // stored ones. A flipped triangle gives a dot product near -1, and normals smoothed across
    // faces fall short of 0.999, so both mistakes fail. The mesh needs one normal for each vertex
    // and whole triangles.
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& i = mesh.indices();
    for (size_t t = 0; t < i.size(); t += 3) {
        const Vector3 face = Vector3::Cross(v[i[t + 1]] - v[i[t]], v[i[t + 2]] - v[i[t]]).normalized();
        for (size_t k = 0; k < 3; ++k) {
            ASSERT_GT(Vector3::Dot(face, n[i[t + k]]), 0.999f) << mesh.name() << " triangle " << t / 3;
        }
    }
}

TEST_F(MeshesTest, EveryBuiltInMeshIsConsistentFlatShadedGeometry) {
    for (const std::string& name : Meshes::names()) {
        const Mesh* mesh = Meshes::Get(name);
        ASSERT_NE(nullptr, mesh) << name;
        EXPECT_EQ(name, mesh->name());
        EXPECT_EQ("", mesh->Validate()) << name;
        EXPECT_GE(mesh->indices().size(), 3u) << name;
        ExpectFlatAndWoundFront(*mesh);
        // The same pointer both times shows that the mesh is shared, so a change made through it
        // would be seen by all its users.
        EXPECT_EQ(mesh, Meshes::Get(name)) << name << " is built once";
    }
    // An unknown name gives null and no substitute.
    EXPECT_EQ(nullptr, Meshes::Get("Teapot"));
}

TEST_F(MeshesTest, SolidsFaceOutwardAndFlatShapesFaceUp) {
    for (const char* name : {"Box", "Cylinder", "Cone", "Sphere", "Capsule", "Hexagon"}) {
        const Mesh& mesh = *Meshes::Get(name);
        const Vector3 centre = mesh.bounds().center;
        const auto& v = mesh.vertices();
        const auto& i = mesh.indices();
        for (size_t t = 0; t < i.size(); t += 3) {
            // On a convex solid, the line from the centre to a triangle's middle leaves through
            // that triangle, so an outward normal has a positive dot product with it. This would
            // not hold for shapes with hollows, which is why the props are not in the list.
            const Vector3 centroid = (v[i[t]] + v[i[t + 1]] + v[i[t + 2]]) / 3.0f;
            // The first corner's normal is enough, because the test above requires all three to
            // match the face.
            ASSERT_GT(Vector3::Dot(mesh.normals()[i[t]], centroid - centre), 0.0f)
                << name << " triangle " << t / 3;
        }
    }
    for (const char* name : {"Plane", "Disc", "Ring", "Arrow"}) {
        // Flat shapes have no inside to face away from, so they are compared with the up axis.
        for (const Vector3& normal : Meshes::Get(name)->normals()) {
            ASSERT_GT(normal.y, 0.999f) << name;
        }
    }
}

TEST_F(MeshesTest, SizesFollowTheLibrarysConventions) {
    struct Case {
        const char* name;
        Vector3 min;
        Vector3 max;
    };
    // The box and the plane span one unit, while the capsule is two units high; all three are
    // centred on the origin.
    const Case cases[] = {
        {"Box", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"Capsule", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
        {"Plane", {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        ExpectNear(c.min, Meshes::Get(c.name)->bounds().min(), 1e-4f);
        ExpectNear(c.max, Meshes::Get(c.name)->bounds().max(), 1e-4f);
    }
    for (const char* prop : {"Tree", "PineTree", "Tent", "Flag", "House", "Tower", "Banknote"}) {
        EXPECT_NEAR(0.0f, Meshes::Get(prop)->bounds().min().y, 1e-4f) << prop << " stands on the ground";
    }
    // Props that take a team colour keep it in a slot of its own.
    for (const char* twoSlots : {"Flag", "House", "Tower"}) {
        EXPECT_EQ(2, Meshes::Get(twoSlots)->subMeshCount()) << twoSlots;
    }
}

TEST_F(MeshesTest, ValidateNamesWhatIsWrong) {
    struct Case {
        std::vector<Vector3> vertices;
        std::vector<uint32_t> indices;
        std::vector<engine::SubMesh> subMeshes;
        const char* expected;
    };
    // Sound on its own, so each case below fails only for the part it spoils.
    const std::vector<Vector3> triangle = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    const Case cases[] = {
        {triangle, {0, 1}, {}, "not a whole number of triangles"},
        {triangle, {0, 1, 7}, {}, "uses vertex 7 of 3"},
        {triangle, {0, 1, 2}, {{0, 6}}, "submesh 0"},
    };
    for (const Case& c : cases) {
        Mesh mesh;
        // Setting the geometry has to accept faulty indices without failing, since judging them is
        // left to Validate.
        mesh.SetGeometry(c.vertices, {}, {}, c.indices);
        mesh.SetSubMeshes(c.subMeshes);
        EXPECT_NE(std::string::npos, mesh.Validate().find(c.expected)) << mesh.Validate();
    }
    Mesh colours;
    // One colour for three vertices: colours must either be absent or match the vertices in
    // number.
    colours.SetGeometry(triangle, {}, {engine::Color::white()}, {0, 1, 2});
    EXPECT_NE(std::string::npos, colours.Validate().find("colours"));
}

TEST_F(MeshesTest, ChangesMoveTheVersion) {
    Mesh mesh;
    const uint64_t before = mesh.version();
    mesh.SetGeometry({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {}, {}, {0, 1, 2});
    EXPECT_GT(mesh.version(), before);
    // No normals were passed, so they are made from the winding. The edges (0, 1, 0) and (1, 0, 0)
    // have the cross product (0, 0, -1).
    ExpectNear({0, 0, -1}, mesh.normals()[0], 1e-6f);
}

TEST_F(MeshesTest, BuilderTurnsFacesByItsRule) {
    engine::MeshBuilder builder;
    builder.FaceToward(Vector3::up());
    // Wound to face down; the rule turns it up.
    builder.Triangle({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
    // Ends the turning rule for triangles added from now on; the one already added stays turned.
    builder.KeepWinding();
    builder.Triangle({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
    const auto mesh = builder.Build("Test");
    EXPECT_GT(mesh->normals()[0].y, 0.99f);
    // Each triangle has vertices of its own, so index 3 is the first corner of the second one. Its
    // edges (1, 0, 0) and (0, 0, 1) give a normal of (0, -1, 0), which is kept because the rule is
    // off.
    EXPECT_LT(mesh->normals()[3].y, -0.99f);
}

// Mesh fields in data take a built-in name or a mesh asset file.
class MeshFieldTest : public RenderFixture {
protected:
    // The process id in the folder's name keeps test programs running at the same time apart. The
    // content root is static, so the old one is saved before it is replaced.
    void SetUp() override {
        RenderFixture::SetUp();
        root_ =
            std::filesystem::temp_directory_path() / ("ll_render_mesh_field_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_);
        previousRoot_ = engine::AssetDatabase::contentRoot();
        engine::AssetDatabase::SetContentRoot(root_);
    }
    void TearDown() override {
        // Loaded assets are dropped before the root changes back, so that none from the temporary
        // folder outlives it in the database.
        engine::AssetDatabase::UnloadAll();
        engine::AssetDatabase::SetContentRoot(previousRoot_);
        std::filesystem::remove_all(root_);
        RenderFixture::TearDown();
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the asset is loaded.
    void Write(const std::string& name, const std::string& text) { std::ofstream(root_ / name) << text; }

    std::filesystem::path root_;
    std::filesystem::path previousRoot_;
};

TEST_F(MeshFieldTest, ReadsBuiltInNamesAndRejectsUnknownOnes) {
    engine::Ref<Mesh> mesh;
    engine::LoadContext context("scene.json");
    engine::Serializer<engine::Ref<Mesh>>::Read("Tree", mesh, context);
    EXPECT_TRUE(context.ok());
    EXPECT_EQ(Meshes::Tree(), mesh.get());
    // Writing gives the name back rather than the geometry, so a built-in mesh survives a round
    // trip through data.
    EXPECT_EQ(engine::Json("Tree"), engine::Serializer<engine::Ref<Mesh>>::Write(mesh));
    engine::Serializer<engine::Ref<Mesh>>::Read("Tre", mesh, context);
    // The context gathers errors over both reads, so a count of one also shows that the first read
    // added none.
    ASSERT_EQ(1u, context.errors().size());
    EXPECT_NE(std::string::npos,
              context.errors()[0].message.find("unknown built-in mesh \"Tre\" (known: Arrow"));
}

TEST_F(MeshFieldTest, ReadsAMeshAssetAndRefusesABrokenOneWithAMessage) {
    Write("Wedge.json",
          R"({"type": "Mesh", "fields": {"vertices": [[0,0,0],[0,1,0],[1,0,0]], "indices": [0,1,2]}})");
    Write("Broken.json",
          R"({"type": "Mesh", "fields": {"vertices": [[0,0,0],[0,1,0],[1,0,0]], "indices": [0,1,9]}})");
    std::vector<engine::LoadError> errors;
    auto* wedge = dynamic_cast<Mesh*>(engine::AssetDatabase::LoadAsset("Wedge.json", errors));
    ASSERT_NE(nullptr, wedge) << (errors.empty() ? "" : errors[0].ToString());
    EXPECT_EQ(3u, wedge->normals().size()) << "normals are made when the file has none";
    EXPECT_EQ("", wedge->Validate());

    testing_support::LogCapture log;
    // A broken mesh still loads as an object, but without geometry. Index 9 points past the 3
    // vertices, and drawing with it would read outside them; the reason goes to the log.
    auto* broken = dynamic_cast<Mesh*>(engine::AssetDatabase::LoadAsset("Broken.json", errors));
    ASSERT_NE(nullptr, broken);
    EXPECT_TRUE(broken->indices().empty()) << "a broken mesh draws nothing";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "uses vertex 9 of 3"));
}

} // namespace
} // namespace render_tests
