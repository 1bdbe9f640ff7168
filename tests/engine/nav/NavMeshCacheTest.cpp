/*
 * Tests the on-disk store of built navigation meshes: when a build loads a file instead of
 * computing, when it writes one, and what it does with files it must refuse. The tests build the
 * same level repeatedly and compare the raw mesh bytes with a reference, while loadedStoredMesh
 * tells which way the last build went. Two folders take part, a writable store and a read-only set
 * of baked meshes that is looked at first. Both are global settings of NavMeshCache, so the
 * fixture sets the store before a test and clears both after it.
 */
#include "engine/nav/NavMeshCache.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <DetourNavMesh.h>
#include <gtest/gtest.h>

#include "tests/engine/nav/NavFixture.h"
#include "tests/support/CacheFileBytes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace nav_tests {
namespace {

namespace fs = std::filesystem;
using engine::NavMesh;
using engine::NavMeshCache;
using engine::NavWorld;
using engine::Vector3;
using testing_support::Bytes;
using testing_support::kFormatAt;
using testing_support::kKeyAt;
using testing_support::Peek;
using testing_support::Poke;
using testing_support::ReadBytes;
using testing_support::Reseal;
using testing_support::WriteBytes;

// After the cache file's envelope, per tile x, y and size (12 bytes) and the tile's Detour data.
constexpr size_t kFirstTile = testing_support::kEnvelope + 12;

// Gives a test an empty store folder of its own, so a file found there was written by that test.
class NavMeshStore : public NavFixture {
protected:
    void SetUp() override {
        NavFixture::SetUp();
        folder = testing_support::MakeTempFolder("ll_navmesh_cache");
        NavMeshCache::SetFolder(folder);
    }
    void TearDown() override {
        // Both settings would outlive the test, so they are cleared before the folder they point
        // to is deleted.
        NavMeshCache::SetFolder({});
        NavMeshCache::SetBakedFolder({});
        fs::remove_all(folder);
        NavFixture::TearDown();
    }
    // Ground with a hole cut by an obstacle, over several tiles.
    void Level() {
        Ground(-20, -12, 20, 12);
        Obstacle(Vector3(3, 1, -2), Vector3(4, 2, 6));
    }
    // Builds with the current folder settings and returns the resulting mesh as bytes. A failed
    // build is recorded with EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    Bytes Built() {
        EXPECT_TRUE(NavMesh::Build(settings));
        return NavWorld::Instance()->MeshBytes();
    }
    static bool Loaded() { return NavWorld::Instance()->loadedStoredMesh(); }
    // Expects exactly one entry in the folder, so call it before a second set of colliders or a
    // subfolder adds another. With no entry the check fails and an empty path comes back, since
    // front() on an empty vector would be undefined.
    fs::path StoredFile() const {
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            files.push_back(entry.path());
        }
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? fs::path() : files.front();
    }

    fs::path folder;
};

TEST_F(NavMeshStore, ASecondBuildLoadsTheSameMeshByteForByte) {
    Level();
    // The reference is built with the store switched off, so it cannot come from a file.
    NavMeshCache::SetFolder({});
    const Bytes reference = Built();
    ASSERT_FALSE(reference.empty());
    EXPECT_FALSE(Loaded()) << "no folder, no store";
    NavMeshCache::SetFolder(folder);

    const Bytes first = Built();
    EXPECT_FALSE(Loaded()) << "an empty folder builds";
    EXPECT_EQ(first, reference);
    const fs::path file = StoredFile();
    EXPECT_EQ(file.extension(), ".bin");

    const Bytes second = Built();
    EXPECT_TRUE(Loaded());
    EXPECT_EQ(second, reference) << "the loaded mesh is the built one";
    engine::NavMeshPath path;
    EXPECT_TRUE(
        NavMesh::CalculatePath(Vector3(-15, 0, 0), Vector3(15, 0, 0), engine::NavMesh::AllAreas, path));
}

TEST_F(NavMeshStore, OtherCollidersGetAFileOfTheirOwn) {
    Level();
    Built();
    const fs::path before = StoredFile();
    engine::GameObject* block = Obstacle(Vector3(-8, 1, 4), Vector3(2, 2, 2));
    // This build stores a second file beside the first, which is why the path of the first was
    // taken earlier.
    Built();
    EXPECT_FALSE(Loaded()) << "a new obstacle is a new key";
    // Switching the block off restores the first set of colliders, and with it the first key, so
    // the older file is found again.
    block->SetActive(false);
    Built();
    EXPECT_TRUE(Loaded()) << "back to the first colliders";
    EXPECT_TRUE(fs::exists(before));
}

// Every damaged file is found before Detour reads it, reported, and replaced by a rebuilt one.
TEST_F(NavMeshStore, DamagedFilesAreRebuiltWithAReason) {
    // `damage` edits a copy of the good file, and `reason` is a piece of the warning that the
    // damage must lead to.
    struct Case {
        const char* name;
        std::function<void(Bytes&)> damage;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", [](Bytes& b) { b.clear(); }, "truncated"},
        {"cut inside the header", [](Bytes& b) { b.resize(20); }, "truncated"},
        {"cut inside a tile", [](Bytes& b) { b.erase(b.end() - 100, b.end()); }, "truncated"},
        {"longer than written", [](Bytes& b) { b.push_back(0); }, "longer than it says"},
        {"not ours", [](Bytes& b) { b[0] = 'X'; }, "not a navigation mesh file"},
        {"another format", [](Bytes& b) { Poke<uint32_t>(b, kFormatAt, 99); }, "another version"},
        {"another key", [](Bytes& b) { Poke<uint64_t>(b, kKeyAt, Peek<uint64_t>(b, kKeyAt) ^ 1); },
         "other colliders"},
        {"one byte changed", [](Bytes& b) { b[b.size() / 2] ^= 0x40; }, "checksum"},
        {"forged link count",
         [](Bytes& b) {
             // One link more than the tile was built with. Resealing renews the checksum;
             // otherwise the file would be refused for that, as in the one-byte case, and the
             // check on the counts would not be reached.
             const size_t at = kFirstTile + offsetof(dtMeshHeader, maxLinkCount);
             Poke<int>(b, at, Peek<int>(b, at) + 1);
             Reseal(b);
         },
         "does not match its counts"},
        {"forged vertex index",
         [](Bytes& b) {
             // Finds the first polygon of the tile: Detour puts the header first, then the
             // vertices at three floats (12 bytes) each, then the polygons, with each part rounded
             // up to a multiple of 4. Adding 3 and masking the low two bits does the rounding: 101
             // becomes 104, while 120 stays 120.
             const int vertices = Peek<int>(b, kFirstTile + offsetof(dtMeshHeader, vertCount));
             const size_t polys = kFirstTile + ((sizeof(dtMeshHeader) + 3) & ~size_t{3}) +
                                  ((size_t{12} * static_cast<size_t>(vertices) + 3) & ~size_t{3});
             // Makes the first corner of that polygon point at vertex 32767, which has to lie
             // beyond the tile's vertex count for the case to work.
             Poke<unsigned short>(b, polys + offsetof(dtPoly, verts), 0x7FFF);
             Reseal(b);
         },
         "malformed polygon"},
        {"forged tile place",
         [](Bytes& b) {
             // Only the x inside the Detour header changes; the x written in front of the tile
             // stays as it was.
             Poke<int>(b, kFirstTile + offsetof(dtMeshHeader, x), 7);
             Reseal(b);
         },
         "another place"},
    };
    Level();
    NavMeshCache::SetFolder({});
    const Bytes reference = Built();
    NavMeshCache::SetFolder(folder);
    Built();
    const fs::path file = StoredFile();
    // Each case starts from these bytes and ends by checking that the file equals them again, so
    // the order of the cases does not matter.
    const Bytes good = ReadBytes(file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = good;
        c.damage(bytes);
        WriteBytes(file, bytes);
        testing_support::LogCapture log;
        // The first build meets the damaged file and must compute the mesh anew. The second build,
        // at the end of the case, must then load what the first one stored.
        EXPECT_EQ(Built(), reference);
        EXPECT_FALSE(Loaded());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.reason))
            << (log.lines().empty() ? "" : log.lines()[0].text);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "rebuilding it"));
        EXPECT_EQ(ReadBytes(file), good) << "the rebuilt mesh is stored again";
        EXPECT_EQ(Built(), reference);
        EXPECT_TRUE(Loaded());
    }
}

TEST_F(NavMeshStore, BakedMeshesComeFirstAndAreNeverWritten) {
    Level();
    const Bytes reference = Built();
    const fs::path stored = StoredFile();
    const fs::path baked = folder / "baked";
    const fs::path data = folder / "data";
    fs::create_directories(baked);
    // The baked file keeps the name the store gave it, because that is how a build finds the mesh
    // for its colliders.
    const fs::path bake = baked / stored.filename();
    fs::rename(stored, bake);
    NavMeshCache::SetBakedFolder(baked);
    // This folder does not exist yet, so its mere existence later would show that something was
    // written. Both subfolders lie inside the test's folder and are deleted with it.
    NavMeshCache::SetFolder(data);
    {
        testing_support::LogCapture log;
        EXPECT_EQ(Built(), reference);
        EXPECT_TRUE(Loaded());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "baked tiles from"));
        EXPECT_FALSE(fs::exists(data)) << "a baked mesh is not kept again";
    }
    Bytes damaged = ReadBytes(bake);
    // Flips a single bit, enough to break the checksum. The damaged bytes are kept to show later
    // that the build left the baked file alone.
    damaged[damaged.size() / 2] ^= 1;
    WriteBytes(bake, damaged);
    {
        testing_support::LogCapture log;
        EXPECT_EQ(Built(), reference);
        EXPECT_FALSE(Loaded());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the baked mesh"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "checksum"));
        EXPECT_EQ(ReadBytes(bake), damaged) << "the content is never written";
    }
    fs::remove(bake);
    // With the store emptied as well, neither place holds a mesh for these colliders and the build
    // has nothing to load.
    fs::remove_all(data);
    {
        testing_support::LogCapture log;
        Built();
        EXPECT_FALSE(Loaded());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "no baked mesh"))
            << "a missing or stale bake is told";
    }
    NavMeshCache::SetBakedFolder({});
}

TEST_F(NavMeshStore, AFolderThatCannotBeWrittenOnlyCostsTheStore) {
    Level();
    const fs::path blocked = folder / "not-a-folder";
    // A plain file stands where the store expects a folder, so no mesh file can be created beneath
    // it.
    WriteBytes(blocked, Bytes{1});
    NavMeshCache::SetFolder(blocked);
    testing_support::LogCapture log;
    const Bytes first = Built();
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "could not keep the built mesh"));
    // The second build has to compute again, because nothing was stored, and must still arrive at
    // the same bytes.
    EXPECT_EQ(Built(), first);
    EXPECT_FALSE(Loaded());
}

} // namespace
} // namespace nav_tests
