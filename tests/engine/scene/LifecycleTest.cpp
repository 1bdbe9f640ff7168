/*
 * Checks the order of lifecycle callbacks, deferred destruction, searches and the structure
 * version of the scene graph. Probe components write their callbacks to one static journal, which
 * the tests compare with an exact sequence after a load, an activation or a number of frames.
 * Small behaviours defined between the tests misbehave on purpose or look at the hierarchy from
 * inside a callback.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/scene/DestroyQueue.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

using engine::GameObject;
using testing_support::Probe;

namespace {

using Journal = std::vector<std::string>;

class Lifecycle : public testing_support::EngineFixture {};

TEST_F(Lifecycle, SceneLoadWakesEverythingBeforeAnyStartAndStartsBeforeFirstUpdate) {
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("scenes/TwoProbes.json", error)) << error;
    // Awake and OnEnable run as a pair for each object, not as one pass of Awake followed by one
    // of OnEnable. No Start appears until a frame runs.
    EXPECT_EQ(Probe::journal(), (Journal{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    // Cleared so that the next comparison holds the frame's entries alone.
    Probe::journal().clear();
    Frames(1);
    // All Starts come before the first Update, so an Update can rely on the other probe having
    // started.
    EXPECT_EQ(Probe::journal(), (Journal{"A.Start", "B.Start", "A.Update", "B.Update"}));
}

TEST_F(Lifecycle, InstantiateWakesInsideTheCallAndStartsBeforeTheFirstUpdate) {
    std::vector<engine::LoadError> errors;
    GameObject* prefab = engine::AssetDatabase::LoadPrefab("prefabs/Pair.json", errors);
    ASSERT_NE(prefab, nullptr);
    // Loading a prefab builds its objects without running their callbacks; only the copy made by
    // Instantiate wakes.
    EXPECT_TRUE(Probe::journal().empty()) << "templates never wake";
    engine::Instantiate(*prefab);
    // Checked before any frame has run, which proves the copy woke inside the call.
    EXPECT_EQ(Probe::journal(),
              (Journal{"Leader.Awake", "Leader.OnEnable", "Follower.Awake", "Follower.OnEnable"}));
    Probe::journal().clear();
    Frames(1);
    EXPECT_EQ(Probe::journal(),
              (Journal{"Leader.Start", "Follower.Start", "Leader.Update", "Follower.Update"}));
}

TEST_F(Lifecycle, ObjectCreatedInactiveWakesAtFirstActivation) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child");
    // The child must hang under the inactive parent before it gets its probe; added to an active
    // object, the probe would wake at once.
    child->transform()->SetParent(parent->transform());
    // The label takes the place of the object's name in the journal, so entries read C and not
    // Child.
    child->AddComponent<Probe>()->label = "C";
    Frames(2);
    EXPECT_TRUE(Probe::journal().empty());
    parent->SetActive(true);
    // Activating the parent wakes the child's probe within the call, without waiting for a frame.
    EXPECT_EQ(Probe::journal(), (Journal{"C.Awake", "C.OnEnable"}));
}

// Notes whether its first child already counts as active when it wakes.
class ChildWatcher : public engine::Behaviour {
public:
    bool childActiveAtAwake = false;
    void Awake() override {
        // Reads child 0 without checking, so the object needs a child before it is activated.
        childActiveAtAwake = transform()->GetChild(0)->gameObject()->activeInHierarchy();
    }
};

TEST_F(Lifecycle, AnAwakeSeesItsActiveChildrenAlreadyActive) {
    // Starting inactive leaves time to add the watcher and attach the child before Awake runs.
    GameObject* parent = GameObject::CreateInactive("Parent", nullptr);
    auto* watcher = parent->AddComponent<ChildWatcher>();
    GameObject::Create("Child")->transform()->SetParent(parent->transform());
    // The whole subtree has to be marked active before the first Awake is called. Waking each
    // object as it is marked would show the parent a child that is still inactive.
    parent->SetActive(true);
    EXPECT_TRUE(watcher->childActiveAtAwake);
}

TEST_F(Lifecycle, DisabledBehaviourWakesButDoesNotEnableOrUpdate) {
    GameObject* object = GameObject::CreateInactive("Object", nullptr);
    auto* probe = object->AddComponent<Probe>();
    // Disabled while the object is still inactive, so the probe reaches its first activation
    // already switched off.
    probe->SetEnabled(false);
    object->SetActive(true);
    Frames(1);
    EXPECT_EQ(Probe::journal(), (Journal{"Object.Awake"}));
    probe->SetEnabled(true);
    Frames(1);
    // The journal was not cleared, so it still begins with the earlier Awake, which is not
    // repeated. Start waited for the first enabling and runs ahead of Update in the same frame.
    EXPECT_EQ(Probe::journal(),
              (Journal{"Object.Awake", "Object.OnEnable", "Object.Start", "Object.Update"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndNullsEveryRef) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    // One reference each to the destroyed object, a component on its child and the child's
    // transform, to show that destruction reaches the whole subtree.
    engine::Ref<GameObject> parentRef = parent;
    engine::Ref<Probe> childProbe = child->AddComponent<Probe>();
    engine::Ref<engine::Transform> childTransform = child->transform();

    GameObject::Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the frame ends";
    EXPECT_TRUE(childProbe);
    Frames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childProbe);
    EXPECT_FALSE(childTransform);
    EXPECT_EQ(Probe::journal().back(), "Child.OnDestroy");
    // Using a reference to a destroyed object throws instead of touching freed memory.
    EXPECT_THROW(childProbe->Bump(), engine::MissingReferenceError);
}

TEST_F(Lifecycle, DelayedDestroyWaitsForScaledTime) {
    engine::Ref<GameObject> object = GameObject::Create("Doomed");
    GameObject::Destroy(object.get(), 0.5f);
    // Twenty frames must add up to less than the half second of delay and forty to at least that
    // much. At 60 frames a second, for example, they come to 0.33 and 0.67 seconds.
    Frames(20);
    EXPECT_TRUE(object);
    Frames(20);
    EXPECT_FALSE(object);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    GameObject* object = GameObject::Create("Object");
    engine::Ref<Probe> probe = object->AddComponent<Probe>();
    // Passing the component, not its object, limits the destruction to the component.
    engine::Object::Destroy(probe.get());
    Frames(1);
    EXPECT_FALSE(probe);
    EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
    EXPECT_NE(object->transform(), nullptr);
}

// Reparents a sibling while its parent is being deactivated.
class Reparenter : public engine::Behaviour {
public:
    // Both pointers must be set before the object is deactivated, since OnDisable uses the victim
    // without a check.
    engine::Transform* victim = nullptr;
    engine::Transform* destination = nullptr;
    void OnDisable() override { victim->SetParent(destination); }
};

TEST_F(Lifecycle, HierarchyCannotBeReshapedWhileItIsBeingWalked) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    first->transform()->SetParent(parent->transform());
    second->transform()->SetParent(parent->transform());
    auto* reparenter = first->AddComponent<Reparenter>();
    reparenter->victim = second->transform();
    reparenter->destination = elsewhere->transform();

    testing_support::LogCapture log;
    // Deactivating the parent disables First, whose OnDisable tries to move Second out of the
    // child list being walked.
    parent->SetActive(false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot change the parent of 'Second'"));
    // The refused move leaves Second where it was, so the walk still reaches it and switches it
    // off.
    EXPECT_EQ(second->transform()->parent(), parent->transform());
    EXPECT_FALSE(second->activeInHierarchy());
}

// Throws from Update; its neighbours must still run.
class Thrower : public engine::Behaviour {
public:
    void Update() override { throw engine::MissingReferenceError("target gone"); }
};

TEST_F(Lifecycle, AnExceptionFailsOnlyItsOwnCallback) {
    // Created before the healthy object, so the exception comes up ahead of the Update that must
    // survive it.
    GameObject::Create("Bad")->AddComponent<Thrower>();
    GameObject::Create("Good")->AddComponent<Probe>();
    testing_support::LogCapture log;
    Frames(1);
    // The log entry names the callback, the object and the exception's own text.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Update on 'Bad' failed: target gone"));
    EXPECT_EQ(Probe::journal().back(), "Good.Update");
}

TEST_F(Lifecycle, FindByNameTagAndTypeSeeOnlyActiveObjectsUnlessAsked) {
    GameObject* root = GameObject::Create("Root");
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->transform()->SetParent(root->transform());
    hidden->SetTag("Enemy");
    hidden->AddComponent<Probe>();
    // Only the child is switched off. Its root stays active, so the searches below start from a
    // live object and miss the child because of its own state.
    hidden->SetActive(false);

    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Probe>(true), nullptr);
    hidden->SetActive(true);
    // A slash in the name is followed as a path from parent to child.
    EXPECT_EQ(GameObject::Find("Root/Hidden"), hidden);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), hidden);
    // The search upwards starts at the object itself, so it finds its own transform before the
    // root's.
    EXPECT_EQ(hidden->GetComponentInParent<engine::Transform>(), hidden->transform());
}

TEST_F(Lifecycle, FindObjectsOfTypeWalksTheRunningScenesInHierarchyOrder) {
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    GameObject* nested = GameObject::Create("Nested");
    // Nested is created last but sits under First, which separates hierarchy order from creation
    // order.
    nested->transform()->SetParent(first->transform());
    auto* a = first->AddComponent<Probe>();
    auto* b = second->AddComponent<Probe>();
    auto* c = nested->AddComponent<Probe>();
    nested->SetActive(false);
    EXPECT_EQ(engine::FindObjectsOfType<Probe>(), (std::vector<Probe*>{a, b}));
    // With inactive objects included, the walk goes down into First's children before moving on to
    // Second, so c comes before b although it was added after it.
    EXPECT_EQ(engine::FindObjectsOfType<Probe>(true), (std::vector<Probe*>{a, c, b}));
    EXPECT_EQ(engine::FindObjectOfType<Probe>(), a);
    first->SetActive(false);
    EXPECT_EQ(engine::FindObjectOfType<Probe>(), b);
}

// A cached search holds exactly while the structure version stands still: every change that could
// alter what FindObjectsOfType returns moves it, a change of placement does not.
TEST_F(Lifecycle, TheStructureVersionMovesOnEveryChangeAFindCouldSee) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    // Filled in by the step that adds a component and used by the one that destroys it, so the
    // steps below must run in their listed order.
    Probe* probe = nullptr;
    // The two destroy steps also run a frame, because the removal takes place at the end of a
    // frame and not in the call.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"create", [] { GameObject::Create("Another"); }},
        {"reparent", [&] { child->transform()->SetParent(parent->transform()); }},
        {"add a component", [&] { probe = child->AddComponent<Probe>(); }},
        {"switch off", [&] { parent->SetActive(false); }},
        {"switch on", [&] { parent->SetActive(true); }},
        {"destroy a component", [&] { engine::Object::Destroy(probe); Frames(1); }},
        {"destroy an object", [&] { engine::Object::Destroy(child); Frames(1); }},
    };
    for (const auto& [what, change] : changes) {
        const uint64_t before = GameObject::structureVersion();
        change();
        // Asks only for a different value; how far the version moves in one change is left open.
        EXPECT_NE(GameObject::structureVersion(), before) << what;
    }
    const uint64_t before = GameObject::structureVersion();
    parent->transform()->SetPositionAndRotation(engine::Vector3(1, 2, 3), engine::Quaternion::identity());
    // The parent is already active after the switch-on step, so this call changes no state and
    // must not count as a change.
    parent->SetActive(true);
    Frames(1);
    EXPECT_EQ(GameObject::structureVersion(), before) << "moving, or switching on what is on, changes nothing";
}

} // namespace
