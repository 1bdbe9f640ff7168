/*
 * Checks that a prefab instance built on its first activation ends up like one built at load: same
 * content, references, callback order and place in the creation order. Most tests load one scene
 * with a root Holder, its child Later as the placeholder, and a second root Watcher. They then
 * activate, build or copy Later and read the Probe components and the journal of their calls. The
 * journal is shared by all probes and also records calls made during loading, so a test clears it
 * before the part it wants to record.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using engine::GameObject;
using testing_support::Probe;

namespace {

// Prefab instances marked "buildWhenActivated": empty placeholders until they first become active.
class DeferredInstance : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        folder_ = testing_support::MakeTempFolder("ll_deferred");
    }
    // Undoes SetUp in reverse: the folder goes first, the engine last.
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        EngineFixture::TearDown();
    }

    // Searches only the top level of the active scene and gives null when no root has the name.
    static GameObject* Root(const std::string& name) {
        for (GameObject* root : engine::SceneManager::activeScene()->rootGameObjects()) {
            if (root->name() == name) {
                return root;
            }
        }
        return nullptr;
    }
    // Looked up afresh on each call, so it stays right after another scene is loaded. The scene
    // needs a root Holder with a child Later, which also holds for the one a test writes itself.
    static GameObject* Later() { return Root("Holder")->transform()->Find("Later")->gameObject(); }
    // The path starts below Later, so it leads somewhere only once the content has been built.
    static Probe* ProbeAt(const std::string& path) {
        return Later()->transform()->Find(path)->gameObject()->GetComponent<Probe>();
    }

    // The test scene as it would be without the mark: everything built at load.
    std::string EagerTwin() const {
        std::stringstream text;
        text << std::ifstream(std::filesystem::path(LL_TEST_CONTENT_ROOT) / "scenes/Deferred.json").rdbuf();
        std::string scene = text.str();
        const std::string mark = R"("buildWhenActivated": true,)";
        // If the mark is not found, erase throws because the position lies past the end. A change
        // of spelling in the scene file therefore stops the test instead of letting it compare the
        // scene with itself.
        scene.erase(scene.find(mark), mark.size());
        const std::filesystem::path file = folder_ / "Eager.json";
        // The temporary stream closes at the end of the statement, so the file is complete when
        // its path is returned.
        std::ofstream(file) << scene;
        return file.string();
    }

    static void Load(const std::string& scene) {
        std::string error;
        // A failure here leaves only this helper, not the test that called it.
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene, error)) << error;
    }

    std::filesystem::path folder_;
};

TEST_F(DeferredInstance, WaitsEmptyAndIsBuiltWithItsOverridesWhenFirstActivated) {
    Load("scenes/Deferred.json");
    GameObject* later = Later();
    EXPECT_TRUE(later->hasDeferredContent());
    EXPECT_EQ(later->transform()->childCount(), 0);
    EXPECT_EQ(later->transform()->position(), engine::Vector3(5, 0, 0))
        << "what the description says is there";
    // Only Watcher has woken. No frame has run, so there is no Start yet, and nothing from the
    // content of Later appears.
    EXPECT_EQ(Probe::journal(), (std::vector<std::string>{"Watcher.Awake", "Watcher.OnEnable"}));

    // Building happens inside this call: the checks below run without a frame in between.
    later->SetActive(true);
    EXPECT_FALSE(later->hasDeferredContent());
    ASSERT_EQ(later->transform()->childCount(), 3);
    EXPECT_EQ(ProbeAt("Leader")->counter, 42);
    EXPECT_EQ(ProbeAt("Leader")->partner.get(), Root("Watcher")->GetComponent<Probe>())
        << "an id of the file";
    EXPECT_EQ(ProbeAt("Follower")->partner.get(), ProbeAt("Leader")) << "a reference inside the template";
    EXPECT_EQ(ProbeAt("Extra")->partner.get(), ProbeAt("Leader")) << "into its own content";
    // The placeholder stands at (5, 0, 0) and Follower one unit behind it, so the content takes
    // its place from the placeholder.
    EXPECT_EQ(later->transform()->Find("Follower")->position(), engine::Vector3(5, 0, -1));
    EXPECT_TRUE(ProbeAt("Leader")->gameObject()->activeInHierarchy());
}

TEST_F(DeferredInstance, CallsAwakeOnEnableAndStartInTheOrderOfOneBuiltAtLoad) {
    std::vector<std::vector<std::string>> journals;
    // The twin built at load goes first, so journals[0] is the reference and journals[1] the
    // deferred one.
    for (const std::string& scene : {EagerTwin(), std::string("scenes/Deferred.json")}) {
        Load(scene);
        // Lets the calls that belong to loading happen before the journal is cleared, so that only
        // the activation is compared.
        Frames(1);
        Probe::journal().clear();
        Later()->SetActive(true);
        Frames(1);
        // Switching off and on again would reveal a second Awake or Start if the content were set
        // up twice.
        Later()->SetActive(false);
        Later()->SetActive(true);
        journals.push_back(Probe::journal());
    }
    EXPECT_EQ(journals[1], journals[0]);
    // Pins down how the reference begins, so the test does more than compare two recordings with
    // each other.
    EXPECT_EQ(journals[0].front(), "Leader.Awake");
}

TEST_F(DeferredInstance, IsBuiltOnlyWhenItBecomesActiveInTheHierarchy) {
    Load("scenes/Deferred.json");
    // Switched off first, so that turning on Later alone does not make it active in the hierarchy.
    Root("Holder")->SetActive(false);
    Later()->SetActive(true);
    EXPECT_TRUE(Later()->hasDeferredContent()) << "its parent is still off";
    // Later is not touched here: a change further up has to trigger the build as well.
    Root("Holder")->SetActive(true);
    EXPECT_FALSE(Later()->hasDeferredContent());
    EXPECT_TRUE(ProbeAt("Leader")->gameObject()->activeInHierarchy());
}

TEST_F(DeferredInstance, BuildingOnRequestWakesNothing) {
    Load("scenes/Deferred.json");
    // Drops what Watcher recorded during the load, so an empty journal below means that building
    // called nothing.
    Probe::journal().clear();
    Later()->BuildDeferredContent();
    EXPECT_EQ(Later()->transform()->childCount(), 3);
    // Building and activating are separate steps. The content is there, but it stays asleep
    // because Later is still off.
    EXPECT_FALSE(Later()->activeSelf());
    EXPECT_TRUE(Probe::journal().empty());
}

// Physics, navigation and drawing sort by creation order; the content takes the place it would
// have had at load, before everything made after the placeholder.
TEST_F(DeferredInstance, ContentTakesThePlaceInTheCreationOrderItWouldHaveHadAtLoad) {
    Load("scenes/Deferred.json");
    // Made before the content is built, yet it has to sort after it. A number simply taken from a
    // counter at build time would fail here.
    GameObject* made = GameObject::Create("MadeLater");
    Later()->SetActive(true);
    const Probe* leader = ProbeAt("Leader");
    // The whole chain is Later, Leader, Follower, Watcher, made. Components and objects are
    // compared with each other, so they share one order.
    EXPECT_LT(Later()->serial(), leader->serial());
    EXPECT_LT(leader->serial(), ProbeAt("Follower")->serial());
    EXPECT_LT(ProbeAt("Follower")->serial(), Root("Watcher")->serial());
    EXPECT_LT(Root("Watcher")->serial(), made->serial());
    // Numbers given out after the build must still be higher than those of the content.
    EXPECT_LT(leader->serial(), GameObject::Create("AfterTheBuild")->serial());
}

TEST_F(DeferredInstance, ACopyOfAPlaceholderHoldsTheWholeContent) {
    Load("scenes/Deferred.json");
    GameObject* copy = engine::Instantiate(*Root("Holder"));
    EXPECT_FALSE(Later()->hasDeferredContent()) << "the original was built so that it could be copied";
    EXPECT_FALSE(Later()->activeSelf());
    // Searched from the copy, because Later() starts at the root named Holder and gives the
    // original.
    GameObject* copied = copy->transform()->Find("Later")->gameObject();
    ASSERT_EQ(copied->transform()->childCount(), 3);
    EXPECT_EQ(copied->transform()->Find("Leader")->gameObject()->GetComponent<Probe>()->counter, 42);
}

TEST_F(DeferredInstance, InsideAPrefabTheMarkIsBuiltWithTheTemplate) {
    std::vector<engine::LoadError> errors;
    GameObject* prefab = engine::AssetDatabase::LoadPrefab("prefabs/WithWaitingPair.json", errors);
    ASSERT_NE(prefab, nullptr);
    GameObject* copy = engine::Instantiate(*prefab);
    GameObject* inner = copy->transform()->Find("Inner")->gameObject();
    // Loading the prefab has already built the inner content, so copies have nothing left to wait
    // for. Being switched off is kept, as the last check shows.
    EXPECT_FALSE(inner->hasDeferredContent());
    EXPECT_EQ(inner->transform()->childCount(), 2);
    EXPECT_FALSE(inner->activeSelf());
}

TEST_F(DeferredInstance, AProblemFoundAtActivationIsLoggedWithItsPlace) {
    // The prefab gives a value to "count", a field that Probe does not have. The path in the
    // message below is counted from the top of this file, not of the scene.
    std::ofstream(folder_ / "Broken.json")
        << R"({"name": "B", "components": [{"type": "Probe", "fields": {"count": 1}}]})";
    std::ofstream(folder_ / "Scene.json") << R"({"objects": [{"name": "Holder", "children": [{"prefab": ")" +
                                                 (folder_ / "Broken.json").string() +
                                                 R"(", "name": "Later", "active": false, )"
                                                 R"("buildWhenActivated": true}]}]})";
    Load((folder_ / "Scene.json").string());
    // Starts only after the load, which has to succeed: the bad prefab is reported when it is
    // built.
    testing_support::LogCapture log;
    Later()->SetActive(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Building 'Later' on its first activation: "));
    EXPECT_TRUE(log.Contains("Broken.json: at /components/0/fields/count: Probe has no field 'count'"));
    // The failure does not undo the activation.
    EXPECT_TRUE(Later()->activeInHierarchy());
}

} // namespace
