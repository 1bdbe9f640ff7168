/*
 * Checks the small visual components that give the player feedback: emoji picks, the health bar,
 * grade arrows, floating texts and bobbing pointers. The tests build bare objects in code and wire
 * up the fields a component needs. They then either call a method and read the result at once, or
 * step frames of 1/60 s and look at position, scale or existence. Three suites are parameterised,
 * so one body runs over a table of cases. For the self-removing texts the table holds factory
 * functions, because the objects have to be made after the fixture has set up its world.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/PlayerLoop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "Assets/Game/Scripts/ArrowIndicatorScript.h"
#include "Assets/Game/Scripts/ArrowSequence.h"
#include "Assets/Game/Scripts/MainPlayerCanvas.h"
#include "Assets/Game/Scripts/Managers/EmojiManager.h"
#include "Assets/Game/Scripts/PlusTrustText.h"
#include "Assets/Game/Scripts/RecruitAreaTextFeedback.h"
#include "Assets/Game/Scripts/RecruitSoldiersIndicator.h"
#include "Assets/Game/Scripts/VisualFeedbackController.h"

#include "tests/game/GameFixture.h"

namespace game_tests {
namespace {

using Assets::Game::Scripts::Managers::EmojiManager;

// Hands back the Transform rather than the object, since that is what the lists under test take.
engine::Transform* Child(const std::string& name) {
    return engine::GameObject::Create(name)->transform();
}

class FeedbackTest : public GameFixture {};

class EmojiTypeTest : public FeedbackTest, public testing::WithParamInterface<EmojiType> {};

// Each list gets a single emoji, so a random pick has one possible result and the pointer tells
// which list it came from.
TEST_P(EmojiTypeTest, ATypeDrawsFromItsOwnList) {
    auto* emojis = engine::GameObject::Create("Emojis")->AddComponent<EmojiManager>();
    std::vector<engine::Transform*> only;
    // The lists stand in the order of the enum's values, because the parameter is cast to an index
    // into only. A type with value 2 must yield Emoji2, the one in laughEmojis. A list added here
    // has to take the place that matches its enum value.
    for (auto* list : {&emojis->positiveEmojis, &emojis->negatveEmojis, &emojis->laughEmojis,
                       &emojis->evilLaughEmojis, &emojis->shockedEmojis}) {
        only.push_back(Child("Emoji" + std::to_string(only.size())));
        list->push_back(only.back());
    }
    const auto index = static_cast<std::size_t>(GetParam());
    for (int draw = 0; draw < 5; ++draw) {
        EXPECT_EQ(EmojiManager::Instance->GetEmojiByType(GetParam()).get(), only.at(index));
    }
}

INSTANTIATE_TEST_SUITE_P(Feedback, EmojiTypeTest,
                         testing::Values(EmojiType::Positive, EmojiType::Negative, EmojiType::Laugh,
                                         EmojiType::EvilLaugh, EmojiType::Shocked));

TEST_F(FeedbackTest, EmojisAreDrawnFromTheWholeListAndAnEmptyListFails) {
    auto* emojis = engine::GameObject::Create("Emojis")->AddComponent<EmojiManager>();
    for (const char* name : {"Gasp", "Wide", "Stare"}) {
        emojis->shockedEmojis.push_back(Child(name));
    }
    std::set<engine::Transform*> drawn;
    // With three emojis at even odds, the chance that 100 draws miss a given one is (2/3)^100,
    // about 2 in 10^18, so the test needs no fixed seed. The set drops the repeats.
    for (int draw = 0; draw < 100; ++draw) {
        drawn.insert(emojis->GetEmojiByType(EmojiType::Shocked).get());
    }
    EXPECT_EQ(drawn,
              (std::set<engine::Transform*>{emojis->shockedEmojis[0].get(), emojis->shockedEmojis[1].get(),
                                            emojis->shockedEmojis[2].get()}));
    // The laugh list was left empty, and asking for it must throw rather than return null.
    EXPECT_THROW(emojis->GetEmojiByType(EmojiType::Laugh), engine::MissingReferenceError);
}

// Inputs and expected results for one bar: 25 of 100 gives a fill of 0.25 with the background
// shown.
struct HealthCase {
    float max, current;
    bool backgroundShown;
    float fill;
};

class HealthBarTest : public FeedbackTest, public testing::WithParamInterface<HealthCase> {};

TEST_P(HealthBarTest, TheBackgroundShowsOnlyWhileHealthIsLeft) {
    const HealthCase& when = GetParam();
    engine::GameObject* bar = engine::GameObject::Create("HealthBar");
    auto* canvas = bar->AddComponent<MainPlayerCanvas>();
    canvas->HealthBarBackground = engine::GameObject::Create("Background");
    canvas->HealthBarImage = bar->AddComponent<engine::Image>();
    canvas->SetHealthBarValues(when.max, when.current);
    EXPECT_EQ(canvas->HealthBarBackground->activeSelf(), when.backgroundShown);
    EXPECT_FLOAT_EQ(canvas->HealthBarImage->fillAmount(), when.fill);
    EXPECT_FLOAT_EQ(canvas->maxHealth, when.max);
    EXPECT_FLOAT_EQ(canvas->currentHealth, when.current);
}

// The last case has a maximum of zero, where a plain current / max would be 0/0 and give NaN. The
// bar must come out empty instead.
INSTANTIATE_TEST_SUITE_P(Feedback, HealthBarTest,
                         testing::Values(HealthCase{100.0f, 0.0f, false, 0.0f},
                                         HealthCase{100.0f, 25.0f, true, 0.25f},
                                         HealthCase{0.0f, 0.0f, false, 0.0f}));

TEST_F(FeedbackTest, ToggleGradeSpritesShowsExactlyTheChosenGrade) {
    auto* arrow = engine::GameObject::Create("Arrow")->AddComponent<ArrowIndicatorScript>();
    for (const char* grade : {"Bronze", "Silver", "Gold"}) {
        arrow->GradeSprites.push_back(Child(grade));
    }
    auto shown = [&] {
        std::vector<bool> out;
        for (const auto& sprite : arrow->GradeSprites) {
            out.push_back(sprite->gameObject()->activeSelf());
        }
        return out;
    };
    arrow->ToggleGradeSprites(1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(arrow->GetActiveGrade().get(), arrow->GradeSprites[1].get());
    // Index 3 is one past the last of the three sprites. It must hide them all, and then no grade
    // counts as active.
    arrow->ToggleGradeSprites(3);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(arrow->GetActiveGrade(), nullptr);
}

// make is called in the test body, after SetUp. name becomes the suffix of the test's name, so it
// has to keep to letters, digits and underscores.
struct SelfRemover {
    const char* name;
    std::function<engine::GameObject*()> make;
    int lastFrame; // the last frame (of 1/60 s) on which it must still exist
};

class SelfRemovingTextTest : public FeedbackTest, public testing::WithParamInterface<SelfRemover> {};

TEST_P(SelfRemovingTextTest, IsDestroyedWhenItsAnimationIsOver) {
    // The Ref turns false once its object is destroyed, where a raw pointer would dangle and could
    // not be tested.
    const engine::Ref<engine::GameObject> text = GetParam().make();
    ASSERT_TRUE(text);
    // With a lastFrame of 180, the text must still exist after 179 frames and be gone after 182.
    Frames(GetParam().lastFrame - 1);
    EXPECT_TRUE(text);
    Frames(3);
    EXPECT_FALSE(text);
}

// A reward spawned by the controller, turned like the camera rig.
engine::GameObject* SpawnReward() {
    engine::GameObject* rig = engine::GameObject::Create("CameraRig");
    rig->SetTag("CameraParent");
    rig->transform()->SetRotation(engine::Quaternion::Euler(30.0f, 45.0f, 0.0f));
    // The source sits in the template scene, and the search below asks for the clone's name, so it
    // is the spawned copy that gets checked.
    engine::GameObject* reward = engine::GameObject::Create("Reward", engine::SceneManager::templateScene());
    reward->AddComponent<engine::Text>();
    auto* controller = engine::GameObject::Create("Feedback")->AddComponent<VisualFeedbackController>();
    controller->RewardMoneyTemplate = reward->AddComponent<RewardMoneyFeedback>();
    engine::PlayerLoop::AdvanceAndRunFrame(1.0 / 60.0); // its Start finds the rig

    VisualFeedbackController::Instance()->SpawnRewardMoney(15, {1.0f, 2.0f, 3.0f});
    engine::GameObject* copy = engine::GameObject::Find("Reward(Clone)");
    EXPECT_EQ(copy->GetComponent<engine::Text>()->text(), "+15$");
    // Without a parent the copy's rotation is its own, so the match with the rig was set at
    // spawning and not inherited. A dot product of 1 between unit quaternions means the same
    // orientation.
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    EXPECT_NEAR(engine::Quaternion::Dot(copy->transform()->rotation(), rig->transform()->rotation()), 1.0f,
                1e-5f);
    return copy;
}

engine::GameObject* MakeRecruitText() {
    engine::GameObject* label = engine::GameObject::Create("RecruitText");
    // Since C++17 the right side of an assignment is evaluated first, so the Text is added before
    // the component that refers to it.
    label->AddComponent<RecruitAreaTextFeedback>()->feedbackText = label->AddComponent<engine::Text>();
    return label;
}

// At 60 frames a second, 180 frames are 3 s and 96 are 1.6 s.
INSTANTIATE_TEST_SUITE_P(Feedback, SelfRemovingTextTest,
                         testing::Values(SelfRemover{"Reward", &SpawnReward, 180},
                                         SelfRemover{"RecruitArea", &MakeRecruitText, 96}),
                         [](const testing::TestParamInfo<SelfRemover>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(FeedbackTest, ThePlusTrustTextFacesTheCameraThenHidesItself) {
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    camera->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    engine::GameObject* label = engine::GameObject::Create("Trust");
    auto* trust = label->AddComponent<PlusTrustText>();
    trust->cameraTransform = camera->transform();
    trust->targetPos = {0.0f, 8.0f, 0.0f};
    trust->trustText = label->AddComponent<engine::Text>();
    Frames(60);
    EXPECT_NEAR(engine::Quaternion::Dot(label->transform()->rotation(), camera->transform()->rotation()),
                1.0f, 1e-5f);
    EXPECT_NEAR(label->transform()->position().y, 2.0f, 1e-3f); // linear: half way to 4
    // Frame 121 is one past two seconds. The text is switched off and not destroyed, so its final
    // scale can still be read.
    Frames(61);
    EXPECT_FALSE(label->activeSelf());
    EXPECT_NEAR(label->transform()->localScale().x, 0.8f, 1e-4f);
}

TEST_F(FeedbackTest, PointersKeepBobbingWhileTheyExist) {
    engine::GameObject* indicator = engine::GameObject::Create("RecruitPointer");
    auto* bob = indicator->AddComponent<RecruitSoldiersIndicator>();
    Frames(21 + 60); // delay, then up to 0.75
    EXPECT_NEAR(indicator->transform()->localPosition().y, 0.75f, 1e-3f);
    bob->SetEnabled(false); // completing an endless loop leaves it running
    // Another 60 frames bring the pointer from 0.75 back down to 0, which shows that the loop runs
    // both ways and went on after the component was disabled.
    Frames(60);
    EXPECT_NEAR(indicator->transform()->localPosition().y, 0.0f, 1e-3f);
    EXPECT_TRUE(bob->myTween.IsActive());

    engine::GameObject* arrow = engine::GameObject::Create("Arrow");
    arrow->transform()->SetLocalPosition({0.0f, 2.0f, 0.0f});
    // Switched off before the component is added, so the target is set by the time SetActive(true)
    // starts the bob.
    arrow->SetActive(false);
    arrow->AddComponent<ArrowSequence>()->targetLocalPosition = {0.0f, 3.0f, 0.0f};
    // The second round would fail if hiding left the arrow mid-bob, or if the start height crept
    // up from one showing to the next.
    for (int showing = 0; showing < 2; ++showing) {
        arrow->SetActive(true);
        Frames(30);
        EXPECT_GT(arrow->transform()->localPosition().y, 2.5f) << showing;
        EXPECT_LT(arrow->transform()->localPosition().y, 3.0f) << showing;
        arrow->SetActive(false); // hidden mid-bob: shown again, it bobs from where it started
        EXPECT_EQ(arrow->transform()->localPosition(), engine::Vector3(0.0f, 2.0f, 0.0f));
    }
}

} // namespace
} // namespace game_tests
