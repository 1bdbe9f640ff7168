/*
 * Loads scenes and prefabs from JSON and checks either the objects that come out or the text of
 * the refusal. Two small types are registered under the names the files use, so fields of several
 * kinds and event calls can be tested together. LoadSceneNow gives its result at once, while
 * LoadScene waits for the end of the frame; prefabs are loaded first and then copied with
 * Instantiate. The second half feeds the loader bad input, first from small files in the content
 * folder and then from files the tests generate because of their depth.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/assets/Asset.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/events/Event.h"
#include "engine/events/EventSerializer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include "tests/support/EngineFixture.h"

using engine::GameObject;
using testing_support::Probe;

namespace {

// The type name and both value names appear in the BadEnum error text further down, so a change
// here or in the registration has to be made there too.
enum class Mood { Calm, Angry };

// A shared asset holding a number, like the game's variables.
class Tally : public engine::Asset {
public:
    int value = 0;
    void Increment() { ++value; }
};

// A component with an enum, a list, a colour, an event and an asset reference.
class Sampler : public engine::Behaviour {
public:
    Mood mood = Mood::Calm;
    std::vector<float> weights;
    engine::Color tint;
    // Refers to the asset without holding its value, so several objects and several loads of a
    // scene can share one Tally.
    engine::Ref<Tally> tally;
    engine::Event<> onPoke;
};

// Has to run before a file that names Tally or Sampler is loaded. The strings are the names used
// in the files, and the member pointers say where the values go.
void RegisterTestTypes() {
    // SetUp runs for each test, but the registration lasts for the whole process, so later calls
    // return early.
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    engine::RegisterEnum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    // An operation is a method that an event in a file can call by name; the onPoke test relies on
    // this one.
    engine::Register<Tally>("Tally").Field("value", &Tally::value).Operation("Increment", &Tally::Increment);
    engine::Register<Sampler>("Sampler")
        .Base<engine::Behaviour>()
        .Field("mood", &Sampler::mood)
        .Field("weights", &Sampler::weights)
        .Field("tint", &Sampler::tint)
        .Field("tally", &Sampler::tally)
        .Field("onPoke", &Sampler::onPoke);
}

class Loader : public testing_support::EngineFixture {
protected:
    // The engine is set up before the types are registered.
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterTestTypes();
    }
    // Gives null when no root of the active scene has the name, which some tests check for
    // directly.
    static GameObject* Root(const std::string& name) {
        for (GameObject* root : engine::SceneManager::activeScene()->rootGameObjects()) {
            if (root->name() == name) {
                return root;
            }
        }
        return nullptr;
    }
};

TEST_F(Loader, FieldsOfEveryKindAreReadAndEventsCallTheirTargets) {
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("scenes/Fields.json", error)) << error;
    auto* sampler = Root("Sampler")->GetComponent<Sampler>();
    EXPECT_EQ(sampler->mood, Mood::Angry);
    EXPECT_EQ(sampler->weights, (std::vector<float>{0.5f, 2.0f}));
    EXPECT_EQ(sampler->tint, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    ASSERT_TRUE(sampler->tally);
    EXPECT_EQ(sampler->tally->value, 7);
    // One Invoke reaches two targets of different kinds: a component, whose counter becomes 3, and
    // a shared asset, which goes from 7 to 8.
    sampler->onPoke.Invoke();
    EXPECT_EQ(Root("Target")->GetComponent<Probe>()->counter, 3);
    EXPECT_EQ(sampler->tally->value, 8);
    EXPECT_EQ(Root("Target")->layer(), 0);
    EXPECT_EQ(Root("Target")->tag(), "Player");
}

TEST_F(Loader, PrefabInstanceTakesOverridesAndKeepsTheRest) {
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("scenes/Instances.json", error)) << error;
    GameObject* plain = Root("Pair");
    GameObject* changed = Root("Renamed");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(changed, nullptr);
    // The prefab's own value is 1 and only Renamed overrides it with 42. Checking both shows that
    // an override stays with its instance and does not reach the prefab or a neighbour.
    EXPECT_EQ(plain->transform()->Find("Leader")->GetComponent<Probe>()->counter, 1);
    EXPECT_EQ(changed->transform()->Find("Leader")->GetComponent<Probe>()->counter, 42);
    EXPECT_FALSE(changed->transform()->Find("Follower")->gameObject()->activeSelf());
    EXPECT_EQ(changed->transform()->position(), engine::Vector3(5, 0, 0));
    // The scene's own reference into the instance.
    EXPECT_EQ(Root("Watcher")->GetComponent<Probe>()->partner.get(),
              changed->transform()->Find("Leader")->GetComponent<Probe>());
}

TEST_F(Loader, InstantiateRemapsReferencesIntoTheCopy) {
    std::vector<engine::LoadError> errors;
    GameObject* prefab = engine::AssetDatabase::LoadPrefab("prefabs/Pair.json", errors);
    ASSERT_NE(prefab, nullptr);
    GameObject* first =
        engine::Instantiate(*prefab, engine::Vector3(1, 2, 3), engine::Quaternion::identity());
    // A second copy is needed to show that each follower points to the leader of its own copy, not
    // to the prefab or to the other one.
    GameObject* second = engine::Instantiate(*prefab);
    EXPECT_EQ(first->name(), "Pair(Clone)");
    EXPECT_EQ(first->transform()->position(), engine::Vector3(1, 2, 3));
    auto* firstFollower = first->transform()->Find("Follower")->GetComponent<Probe>();
    auto* secondFollower = second->transform()->Find("Follower")->GetComponent<Probe>();
    EXPECT_EQ(firstFollower->partner.get(), first->transform()->Find("Leader")->GetComponent<Probe>());
    EXPECT_EQ(secondFollower->partner.get(), second->transform()->Find("Leader")->GetComponent<Probe>());
    // Follower sits one unit behind the root, so a copy placed at (1, 2, 3) has it at (1, 2, 2).
    EXPECT_EQ(first->transform()->Find("Follower")->position(), engine::Vector3(1, 2, 2));
}

TEST_F(Loader, ComponentInstantiateReturnsTheCopysComponent) {
    std::vector<engine::LoadError> errors;
    GameObject* prefab = engine::AssetDatabase::LoadPrefab("prefabs/Pair.json", errors);
    auto* leader = prefab->transform()->Find("Leader")->GetComponent<Probe>();
    // Called with a component, Instantiate returns the matching component of the copy. The counter
    // of 1 shows that its fields came along, and the pointers must differ.
    Probe* copy = engine::Instantiate(*leader, engine::Vector3::zero(), engine::Quaternion::identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, leader);
    EXPECT_EQ(copy->counter, 1);
    EXPECT_TRUE(copy->gameObject()->activeInHierarchy());
}

TEST_F(Loader, SceneReloadRebuildsObjectsWhileSharedAssetsKeepTheirValues) {
    engine::SceneManager::RegisterScene("Fields", "scenes/Fields.json");
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Fields", error)) << error;
    // The Ref turns false once the object is destroyed, so it can be tested after the reload, when
    // a plain pointer would be left dangling.
    engine::Ref<GameObject> before = Root("Sampler");
    // A plain pointer is enough for the asset, which is expected to outlive the scene. It also
    // serves to show that the reloaded Sampler gets the very same Tally.
    Tally* tally = before->GetComponent<Sampler>()->tally.get();
    // The scene test above reads 7 from the file, so finding 99 after the reload means that the
    // asset was not read again.
    tally->value = 99;
    engine::SceneManager::LoadScene("Fields");
    EXPECT_TRUE(before) << "the load waits for the end of the frame";
    // The end of this frame carries out the load: the old objects go and new ones are built.
    Frames(1);
    EXPECT_FALSE(before);
    GameObject* after = Root("Sampler");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->GetComponent<Sampler>()->tally.get(), tally);
    EXPECT_EQ(tally->value, 99);
}

TEST_F(Loader, ABrokenSceneLeavesTheRunningOneAlone) {
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("scenes/TwoProbes.json", error)) << error;
    // Cleared so that any entry afterwards must come from the failed load, whether from a new
    // object waking or an old one being taken down.
    Probe::journal().clear();
    EXPECT_FALSE(engine::SceneManager::LoadSceneNow("scenes/broken/UnknownType.json", error));
    EXPECT_NE(Root("A"), nullptr);
    EXPECT_TRUE(Probe::journal().empty()) << "nothing of the broken file woke, nothing old was torn down";
}

// The expected text is a part of the message, not all of it, so a case can leave out the beginning
// when only the reason matters.
struct BrokenCase {
    const char* file;
    const char* expected;
};

// Joins the set-up of Loader with a parameter, so the one test body below runs once per broken
// file.
class LoadErrors : public Loader, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(LoadErrors, NameTheFileThePathAndWhatWasExpected) {
    std::string error;
    EXPECT_FALSE(engine::SceneManager::LoadSceneNow(GetParam().file, error));
    // Looks for the text anywhere in the message and prints the whole message when it is missing.
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

// Places inside a file are given as paths whose indices count from 0, so /objects/0/position/1 is
// the y of the first object. Errors found while reading the text have a line instead, as no object
// exists yet. The two large numbers show the difference: 1e400 is too large even for a double and
// is refused with line and column, while 1e39 fits a double but not a float, whose limit is about
// 3.4e38, and is refused at the field that wants it. The deferred cases cover the rules for
// placeholders: named, switched off and not referred to.
INSTANTIATE_TEST_SUITE_P(
    EachKind, LoadErrors,
    ::testing::Values(
        BrokenCase{
            "scenes/broken/UnknownType.json",
            "scenes/broken/UnknownType.json: at /objects/0/components/0/type: unknown component type 'Prob'"},
        BrokenCase{"scenes/broken/UnknownField.json",
                   "at /objects/0/components/0/fields/count: Probe has no field 'count'"},
        BrokenCase{"scenes/broken/WrongKind.json",
                   "at /objects/0/components/0/fields/counter: expected a number, got the string \"twelve\""},
        BrokenCase{"scenes/broken/NotInteger.json",
                   "fields/counter: expected an integer, got the number 1.5"},
        BrokenCase{"scenes/broken/DanglingRef.json",
                   "fields/partner: no object with the id 'nobody' in this file"},
        BrokenCase{"scenes/broken/UnknownOperation.json", "method: Probe has no operation 'Explode'"},
        BrokenCase{"scenes/broken/BadEnum.json",
                   "expected one of Mood (Calm, Angry), got the string \"Sad\""},
        BrokenCase{"scenes/broken/Syntax.json", "not valid JSON at line 3"},
        BrokenCase{"scenes/broken/Missing.json", "the file cannot be opened"},
        BrokenCase{"scenes/broken/MissingPrefab.json", "prefabs/Nope.json: the file cannot be opened"},
        BrokenCase{"scenes/broken/HugeNumber.json",
                   "scenes/broken/HugeNumber.json: the number 1e400 is too large at line 3, column 36"},
        BrokenCase{"scenes/broken", "scenes/broken: is a folder, not a file"},
        BrokenCase{
            "scenes/broken/FloatRange.json",
            "at /objects/0/position/1: expected a number within the range of a float, got the number 1e+39"},
        BrokenCase{"../outside.json", "must stay inside the content folder"},
        BrokenCase{"scenes/broken/DeferredWithoutName.json",
                   "at /objects/0/buildWhenActivated: an instance built when activated needs a \"name\""},
        BrokenCase{"scenes/broken/DeferredActive.json", "must start switched off (\"active\": false)"},
        BrokenCase{"scenes/broken/DeferredMissingPrefab.json",
                   "prefabs/Nope.json: the file cannot be opened"},
        BrokenCase{"scenes/broken/RefIntoDeferred.json",
                   "fields/partner: 'later' is built when it is first activated; nothing may refer to it"}));

// Files written by the test, for shapes too large to keep in the repository.
class GeneratedFiles : public Loader {
protected:
    void SetUp() override {
        Loader::SetUp();
        // The process id in the name keeps test programs that run at the same time out of each
        // other's files.
        folder_ = std::filesystem::temp_directory_path() / ("ll_loader_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        Loader::TearDown();
    }
    // Replaces a file of the same name and returns the full path, which the loader is then given.
    // The stream closes at the end of its statement, so the file is complete by then.
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(folder_ / name) << text;
        return (folder_ / name).string();
    }
    std::filesystem::path folder_;
};

TEST_F(GeneratedFiles, DeepNestingIsRefusedWithItsPlace) {
    std::string scene = R"({"objects": [)";
    // Each round opens an object and an array, two levels of nesting, so the limit of 256 is
    // passed after about 128 of the 20000 objects. The second loop closes them again, which keeps
    // the JSON valid: depth is the only thing wrong with it.
    for (int i = 0; i < 20000; ++i) {
        scene += R"({"name": "N", "children": [)";
    }
    for (int i = 0; i < 20000; ++i) {
        scene += "]}";
    }
    scene += "]}";
    std::string error;
    EXPECT_FALSE(engine::SceneManager::LoadSceneNow(Write("Deep.json", scene), error));
    EXPECT_NE(error.find("Deep.json: nested deeper than 256 levels at line 1, column "), std::string::npos)
        << error.substr(0, 300);
}

TEST_F(GeneratedFiles, AChainOfPrefabsTooDeepIsRefused) {
    // Ten files more than the limit allows. Each is shallow by itself, so the nesting limit for
    // JSON does not act, and the depth only appears as prefabs are built inside prefabs.
    const int chain = engine::ObjectBuilder::kMaxObjectDepth + 10;
    for (int i = 0; i < chain; ++i) {
        // File i names file i + 1 as its child. The last one has no children, so the chain ends
        // there and does not fail over a missing file instead.
        const std::string inner =
            i + 1 < chain ? R"(, "children": [{"prefab": ")" +
                                (folder_ / ("P" + std::to_string(i + 1) + ".json")).string() + R"("}])"
                          : "";
        Write("P" + std::to_string(i) + ".json", R"({"name": "P)" + std::to_string(i) + "\"" + inner + "}");
    }
    // The scene holds only the first prefab; the others are reached through it.
    const std::string scene =
        Write("Chain.json", R"({"objects": [{"prefab": ")" + (folder_ / "P0.json").string() + R"("}]})");
    std::string error;
    EXPECT_FALSE(engine::SceneManager::LoadSceneNow(scene, error));
    // The 128 is written out here, so it has to be changed together with kMaxObjectDepth.
    EXPECT_NE(error.find("objects nested deeper than 128 levels"), std::string::npos) << error.substr(0, 300);
}

} // namespace
