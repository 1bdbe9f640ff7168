/*
 * Drives small controllers on a test hero and reads back the state info the animator reports and
 * the local transforms of the parts it animates. A slide clip moves the arm's x from one value to
 * another over a given number of seconds, so an expected pose can be worked out by hand from the
 * time or the blend weight. Time passes either by whole engine frames or by Advance calls where a
 * test needs exact fractions. Parameters, Play and CrossFade set things up, and a frame or an
 * Advance comes before a pose is read.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "tests/engine/anim/AnimFixture.h"

using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;

namespace anim_tests {
namespace {

// Adds no members: clips_ and controllers_, which own the assets a test builds by hand, are
// inherited.
class AnimatorTest : public AnimFixture {};

TEST_F(AnimatorTest, TriggerStartsOneTransitionAndIsConsumed) {
    engine::AnimatorTransition fire = Transition("Idle", "Attack", 0.1f);
    fire.conditions.push_back({"Fire", AnimatorConditionMode::If, 0.0f});
    engine::AnimatorTransition back = Transition("Attack", "Idle", 0.0f);
    // The way back has no condition, only an exit time, so Attack ends by itself without a second
    // parameter.
    back.hasExitTime = true;
    Hero hero = MakeHero(
        Controller({Parameter("Fire", AnimatorParameterType::Trigger)},
                   {State("Idle", SlideClip(0, 0, 1, true)), State("Attack", SlideClip(1, 1, 0.5f, false))},
                   {fire, back}));
    engine::Animator& animator = *hero.animator;

    animator.SetTrigger("Fire");
    // One frame is enough to begin the 0.1 s blend but not to finish it, so a next state can still
    // be asked for.
    Frames(1);
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Attack"));
    EXPECT_FALSE(animator.GetBool("Fire")) << "the transition consumes its trigger";

    // Ten more frames outlast the blend while the 0.5 s attack is still running. The state name
    // matches with its layer in front as well as without it.
    Frames(10);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Base.Attack"));
    // The attack has run out and the way back has been taken. A trigger still set would have
    // started a second attack from Idle, so resting in Idle shows that it was used up.
    Frames(30);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "one trigger, one attack";
    EXPECT_FALSE(animator.IsInTransition(0));

    animator.Play("Attack");
    // The only transition that tests Fire leaves from Idle. In Attack nothing can consume the
    // trigger, so it stays set until ResetTrigger clears it.
    animator.SetTrigger("Fire");
    Frames(1);
    EXPECT_TRUE(animator.GetBool("Fire")) << "a trigger no transition uses stays set";
    animator.ResetTrigger("Fire");
    EXPECT_FALSE(animator.GetBool("Fire"));
}

TEST_F(AnimatorTest, NumericConditionsAndAnyStateRespectCanTransitionToSelf) {
    engine::AnimatorTransition die =
        Transition(std::string(engine::AnimatorTransition::kAnyState), "Die", 0.0f);
    die.conditions.push_back({"Die", AnimatorConditionMode::Greater, 0.0f});
    // An any-state transition can also start from Die itself. Its condition stays true while the
    // parameter is 2, so without this flag Die would be entered again and again.
    die.canTransitionToSelf = false;
    engine::AnimatorTransition run = Transition("Idle", "Run", 0.0f);
    run.conditions.push_back({"MoveSpeed", AnimatorConditionMode::Greater, 0.5f});
    Hero hero = MakeHero(Controller(
        {Parameter("Die", AnimatorParameterType::Int), Parameter("MoveSpeed", AnimatorParameterType::Float)},
        {State("Idle", SlideClip(0, 0, 1, true)), State("Run", SlideClip(0, 0, 1, true)),
         State("Die", SlideClip(0, 0, 1, false))},
        {die, run}));
    engine::Animator& animator = *hero.animator;

    // The limit is 0.5 and the comparison is Greater: 0.4 leaves the hero in Idle, and 0.6 moves
    // it to Run within one frame, as the transition has no length.
    animator.SetFloat("MoveSpeed", 0.4f);
    Frames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator.SetFloat("MoveSpeed", 0.6f);
    Frames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Run"));

    // The int is compared with the threshold 0, and 2 is greater. The hero is in Run by now, which
    // shows that the transition does not depend on one source state.
    animator.SetInteger("Die", 2);
    Frames(1);
    ASSERT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Die"));
    // Die is not set back, so the condition holds through all thirty frames. Restarts would keep
    // the time near zero, while undisturbed play of the 1 s clip takes it past 0.45.
    Frames(30);
    const float time = animator.GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_GT(time, 0.45f) << "the any-state transition must not restart the state it leads to";
}

TEST_F(AnimatorTest, PlayStartsAtTheGivenNormalisedTime) {
    // Swing slides x from 0 to 2 over 2 s, so x equals the seconds played and the normalised time
    // is half of that.
    Hero hero = MakeHero(Controller(
        {}, {State("Idle", SlideClip(0, 0, 1, true)), State("Swing", SlideClip(0, 2, 2, false))}, {}));
    engine::Animator& animator = *hero.animator;

    // The third argument is a fraction of the clip, not seconds. The state info shows it straight
    // after Play, before any time has passed.
    animator.Play("Swing", 0, 0.5f);
    const engine::AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Swing"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(info.length, 2.0f);

    // A step of zero writes the pose without moving time: 0.5 of 2 s is 1 s, hence x = 1.
    animator.Advance(0.0f);
    EXPECT_NEAR(hero.arm->localPosition().x, 1.0f, 1e-5f);
    // Half a second is a quarter of this clip, so 0.5 becomes 0.75 and x becomes 1.5.
    animator.Advance(0.5f);
    EXPECT_NEAR(hero.arm->localPosition().x, 1.5f, 1e-5f);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-5f);
}

TEST_F(AnimatorTest, CrossFadeBlendsChildTransforms) {
    // Both clips hold x still, at 0 and at 10, so during the fade x is ten times the weight of
    // High and does not depend on where either clip stands.
    Hero hero = MakeHero(Controller(
        {}, {State("Low", SlideClip(0, 0, 1, true)), State("High", SlideClip(10, 10, 1, true))}, {}));
    engine::Animator& animator = *hero.animator;
    animator.Advance(0.1f);
    ASSERT_FLOAT_EQ(hero.arm->localPosition().x, 0.0f);

    // The fade lasts 1 s. After 0.25 s the weight is 0.25 and x is 2.5; after 0.75 s x is 7.5.
    animator.CrossFade("High", 1.0f);
    animator.Advance(0.25f);
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_NEAR(hero.arm->localPosition().x, 2.5f, 1e-4f);
    animator.Advance(0.5f);
    EXPECT_NEAR(hero.arm->localPosition().x, 7.5f, 1e-4f);
    // The steps 0.25, 0.5 and 0.25 add up to exactly 1 in floating point, so the fade ends on this
    // advance and High becomes the current state.
    animator.Advance(0.25f);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("High"));
    EXPECT_FLOAT_EQ(hero.arm->localPosition().x, 10.0f);
}

TEST_F(AnimatorTest, UpperLayerOverridesByWeightAndRotationsBlend) {
    // Built by hand because this test needs a rotation. The container owns the clip through a
    // unique_ptr, so the plain pointer stays valid when more clips are added.
    auto* turn = clips_.emplace_back(std::make_unique<engine::AnimationClip>()).get();
    engine::TransformCurve curve;
    curve.path = "Body/ArmL";
    curve.property = engine::TransformProperty::Rotation;
    // A single key makes the curve constant, so the angle read below depends on the layer weight
    // alone.
    curve.keys = {{0.0f, {0.0f, 90.0f, 0.0f}}};
    turn->curves.push_back(curve);
    auto* controller = controllers_.emplace_back(std::make_unique<engine::AnimatorController>()).get();
    engine::AnimatorLayer base;
    base.name = "Base";
    base.states = {State("Rest", SlideClip(4, 4, 1, true))};
    engine::AnimatorLayer upper;
    upper.name = "Upper";
    upper.weight = 0.5f;
    upper.states = {State("Turn", turn)};
    // The order gives the layers their indices: Upper is 1, the index SetLayerWeight uses below.
    controller->layers = {base, upper};
    // Called after the last change to the layers and before a hero gets the controller.
    ASSERT_TRUE(controller->Prepare());
    Hero hero = MakeHero(controller);

    hero.animator->Advance(0.1f);
    EXPECT_FLOAT_EQ(hero.arm->localPosition().x, 4.0f)
        << "the upper layer does not touch what it does not animate";
    // Half weight between the unturned arm and 90 degrees gives 45. The base layer has no rotation
    // curve, so the arm's own rotation is the other side of the blend.
    EXPECT_NEAR(hero.arm->localEulerAngles().y, 45.0f, 1e-3f);
    hero.animator->SetLayerWeight(1, 1.0f);
    hero.animator->Advance(0.1f);
    EXPECT_NEAR(hero.arm->localEulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(AnimatorTest, ExitTimeOfALoopingStateIsMetOncePerLoop) {
    engine::AnimatorTransition leave = Transition("Loop", "Next", 0.0f);
    leave.hasExitTime = true;
    // A fraction of one loop. The clip lasts 1 s, so the exit points lie at 0.5 s, 1.5 s and so
    // on.
    leave.exitTime = 0.5f;
    leave.conditions.push_back({"Go", AnimatorConditionMode::If, 0.0f});
    Hero hero = MakeHero(Controller(
        {Parameter("Go", AnimatorParameterType::Bool)},
        {State("Loop", SlideClip(0, 1, 1, true)), State("Next", SlideClip(0, 0, 1, true))}, {leave}));
    engine::Animator& animator = *hero.animator;
    // Passes the exit point at 0.5 while Go is still false, so the chance to leave is lost for
    // this loop.
    animator.Advance(0.6f);
    animator.SetBool("Go", true);
    // From 0.6 to 0.8 there is no exit point, so Go being true is not enough.
    animator.Advance(0.2f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Loop"))
        << "this loop's exit point has passed";
    // From 0.8 to 1.6 the time crosses 1.5, the exit point of the second loop, and now Go is set.
    animator.Advance(0.8f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Next"));
}

TEST_F(AnimatorTest, APartMovedOutFromUnderTheAnimatorIsLeftAlone) {
    Hero hero = MakeHero(Controller({}, {State("Hold", SlideClip(5, 5, 1, true))}, {}));
    hero.animator->Advance(0.1f);
    ASSERT_FLOAT_EQ(hero.arm->localPosition().x, 5.0f);
    // The arm is no longer below the hero, though the object still exists. An animator that kept
    // writing to it would put x back to 5.
    hero.arm->SetParent(nullptr);
    hero.arm->SetLocalPosition(engine::Vector3(-2.0f, 0.0f, 0.0f));
    hero.animator->Advance(0.1f);
    EXPECT_FLOAT_EQ(hero.arm->localPosition().x, -2.0f) << "a dropped weapon keeps its own placement";
}

TEST_F(AnimatorTest, APartComingBackUnderTheAnimatorInsideAnotherObjectIsAnimatedAgain) {
    Hero hero = MakeHero(Controller({}, {State("Hold", SlideClip(5, 5, 1, true))}, {}));
    hero.animator->Advance(0.1f);
    engine::Transform* holder = engine::GameObject::Create("Holder")->transform();
    hero.arm->SetParent(holder, false);
    hero.arm->SetLocalPosition(engine::Vector3(-2.0f, 0.0f, 0.0f));
    // Holder is outside the hero at this point, so the arm keeps its -2. This makes the later
    // change to 5 meaningful.
    hero.animator->Advance(0.1f);
    ASSERT_FLOAT_EQ(hero.arm->localPosition().x, -2.0f);
    // Only the holder moves: the arm's own parent stays the same.
    holder->SetParent(hero.root->transform(), false);
    // The arm now hangs below Holder instead of Body, so the path Body/ArmL no longer leads to it.
    // It must still be written, and x goes from -2 back to 5.
    hero.animator->Advance(0.1f);
    EXPECT_FLOAT_EQ(hero.arm->localPosition().x, 5.0f);
}

TEST_F(AnimatorTest, APartThatIsDestroyedIsNoLongerWritten) {
    Hero hero = MakeHero(Controller({}, {State("Hold", SlideClip(5, 5, 1, true))}, {}));
    hero.animator->Advance(0.1f);
    ASSERT_FLOAT_EQ(hero.arm->localPosition().x, 5.0f);
    // Destroys the arm at once, so the advance that follows meets a part that is already gone.
    hero.arm->gameObject()->DestroyImmediate();
    hero.animator->Advance(0.1f); // must not reach the freed arm (the sanitizer run would see it)
    EXPECT_EQ(hero.root->transform()->Find("Body/ArmL"), nullptr);
}

TEST_F(AnimatorTest, AnimatorsSharingAClipEachGetTheirOwnTime) {
    // One controller, and so one clip, serves three heroes. Whatever is remembered along with the
    // clip must not carry the time of one animator over to another.
    engine::AnimatorController* controller = Controller({}, {State("Slide", SlideClip(0, 10, 1, true))}, {});
    Hero first = MakeHero(controller);
    Hero second = MakeHero(controller);
    Hero third = MakeHero(controller);
    // Equal and different times are mixed on purpose: 0.25 twice gives 2.5 for both, then 0.5
    // gives 5.
    first.animator->Advance(0.25f);
    second.animator->Advance(0.25f);
    third.animator->Advance(0.5f);
    EXPECT_NEAR(first.arm->localPosition().x, 2.5f, 1e-4f);
    EXPECT_NEAR(second.arm->localPosition().x, 2.5f, 1e-4f) << "in step with the first";
    EXPECT_NEAR(third.arm->localPosition().x, 5.0f, 1e-4f);
    // Takes the first alone to 0.75, hence 7.5, while the second has to stay where its own time
    // left it.
    first.animator->Advance(0.5f);
    EXPECT_NEAR(first.arm->localPosition().x, 7.5f, 1e-4f);
    EXPECT_NEAR(second.arm->localPosition().x, 2.5f, 1e-4f) << "not advanced, not moved";
}

TEST_F(AnimatorTest, ACrossFadeToAStateAnimatingMoreBlendsTheRestFromItsRestPlacement) {
    auto* reach = clips_.emplace_back(std::make_unique<engine::AnimationClip>()).get();
    reach->length = 1.0f;
    reach->loop = true;
    // Neither of these curves names a property. They drive positions, which is what the checks
    // read.
    engine::TransformCurve arm;
    arm.path = "Body/ArmL";
    arm.keys = {{0.0f, {10.0f, 0.0f, 0.0f}}};
    engine::TransformCurve body;
    body.path = "Body";
    body.keys = {{0.0f, {0.0f, 8.0f, 0.0f}}};
    reach->curves = {arm, body};
    Hero hero = MakeHero(Controller({}, {State("Low", SlideClip(0, 0, 1, true)), State("Reach", reach)}, {}));
    engine::Transform* bodyTransform = hero.arm->parent();
    bodyTransform->SetLocalPosition(engine::Vector3(0.0f, 2.0f, 0.0f));
    // Bound on the first advance: the body's placement then is its rest placement.
    hero.animator->Advance(0.1f);
    hero.animator->CrossFade("Reach", 1.0f);
    // The weight of Reach is 0.25. The arm goes from 0 to 10 and stands at 2.5. Low has no curve
    // for the body, so its rest height fills in: 2 + 0.25 * (8 - 2) = 3.5. Taking 0 for the
    // missing side would give 2.
    hero.animator->Advance(0.25f);
    EXPECT_NEAR(hero.arm->localPosition().x, 2.5f, 1e-4f);
    EXPECT_NEAR(bodyTransform->localPosition().y, 3.5f, 1e-4f) << "from its rest height 2 a quarter of the way to 8";
}

TEST_F(AnimatorTest, DeactivationResetsParametersAndStates) {
    Hero hero = MakeHero(
        Controller({Parameter("Run", AnimatorParameterType::Bool)},
                   {State("Idle", SlideClip(0, 0, 1, true)), State("Run", SlideClip(0, 0, 1, true))}, {}));
    hero.animator->SetBool("Run", true);
    hero.animator->Play("Run");
    // There are no transitions, so only the reset can bring back Idle, the first state in the
    // list. Switching off and on again needs no frame in between.
    hero.root->SetActive(false);
    hero.root->SetActive(true);
    EXPECT_FALSE(hero.animator->GetBool("Run"));
    EXPECT_TRUE(hero.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, UnknownNamesWarnOnceAndChangeNothing) {
    // Starts before the hero is made, so the count of lines below also covers anything logged
    // while it is set up.
    testing_support::LogCapture log;
    Hero hero = MakeHero(Controller({Parameter("Run", AnimatorParameterType::Bool)},
                                    {State("Idle", SlideClip(0, 0, 1, true))}, {}));
    // Run exists but is a bool, so this must neither set it nor count as a valid call.
    hero.animator->SetTrigger("Run");
    hero.animator->SetTrigger("Run");
    hero.animator->Play("Nowhere");
    EXPECT_FALSE(hero.animator->GetBool("Run"));
    EXPECT_TRUE(hero.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // Two lines for three bad calls: the repeated SetTrigger is reported once, and the unknown
    // state adds the other.
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no trigger parameter \"Run\" (it is a bool)"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no state \"Nowhere\""));
}

} // namespace
} // namespace anim_tests
