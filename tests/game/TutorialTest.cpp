/*
 * Follows the tutorial from its stored flags to the pointers on screen and the pulsing buy button.
 * The first group checks how a flag is read from PlayerPrefs. The second builds a manager with
 * hidden pointers, runs its Start, calls the tutorial parts in turn and compares the visible
 * pointers as one value. Flags outlive a manager, so a test sets them before MakeManager when
 * Start is meant to see them.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/OffScreenIndicatorTarget.h"

#include "Assets/Game/Scripts/Managers/TutorialManager.h"

#include "tests/game/GameFixture.h"

namespace game_tests {
namespace {

using Assets::Game::Scripts::Managers::TutorialManager;

// Pairs a static reader with the key behind it, so a reader that looks at another flag's key
// fails.
struct FlagReader {
    bool (*read)();
    const char* key;
};

class FreshFlagTest : public GameFixture, public testing::WithParamInterface<FlagReader> {};

TEST_P(FreshFlagTest, ReadingAMissingFlagStoresZeroAndAnythingButOneReadsAsUnset) {
    const FlagReader& flag = GetParam();
    // Reading is not free of effects: on a missing key it returns false and also stores the 0
    // checked next.
    EXPECT_FALSE(flag.read());
    ASSERT_TRUE(engine::PlayerPrefs::HasKey(flag.key));
    // The default of -1 separates a stored 0 from a missing key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(flag.key, -1), 0);
    // A value of 2 is neither unset nor 1, so this rules out a reader that accepts anything but
    // zero.
    engine::PlayerPrefs::SetInt(flag.key, 2);
    EXPECT_FALSE(flag.read());
    engine::PlayerPrefs::SetInt(flag.key, 1);
    EXPECT_TRUE(flag.read());
}

INSTANTIATE_TEST_SUITE_P(Tutorial, FreshFlagTest,
                         testing::Values(FlagReader{&TutorialManager::HasTutorialFirstStepCompleted,
                                                    TutorialManager::kHasTutorialFirstStepCompletedKey},
                                         FlagReader{&TutorialManager::HasTutorialSecondStepCompleted,
                                                    TutorialManager::kHasTutorialSecondStepCompletedKey},
                                         FlagReader{&TutorialManager::HasTutorialThirdStepCompleted,
                                                    TutorialManager::kHasTutorialThirdStepCompletedKey},
                                         FlagReader{&TutorialManager::HasTutorialForthStepCompleted,
                                                    TutorialManager::kHasTutorialForthStepCompletedKey},
                                         FlagReader{&TutorialManager::HasSecondOpponentShowed,
                                                    TutorialManager::kHasSecondOpponentShowedKey},
                                         FlagReader{&TutorialManager::HasThirdOpponentShowed,
                                                    TutorialManager::kHasThirdOpponentShowedKey}));

// Which pointers are showing, in field order.
struct Pointers {
    bool baseMarker, captureItem, captureArrow, sellingMarker, sellingArrow, upgradeMarker, upgradeArrow;
    // Compares all seven fields, so an extra visible pointer fails a test just as a missing one
    // does.
    friend bool operator==(const Pointers&, const Pointers&) = default;
};

constexpr Pointers kNone{false, false, false, false, false, false, false};
constexpr Pointers kOnFirstBase{true, true, true, false, false, false, false};
constexpr Pointers kOnConverter{false, false, false, true, true, false, false};
constexpr Pointers kOnUpgradeArea{false, false, false, false, false, true, true};

// Found by the test library when a comparison fails. It prints one digit per field, so
// kOnFirstBase appears as 1110000 and kOnConverter as 0001100.
void PrintTo(const Pointers& p, std::ostream* out) {
    *out << p.baseMarker << p.captureItem << p.captureArrow << p.sellingMarker << p.sellingArrow
         << p.upgradeMarker << p.upgradeArrow;
}

class TutorialTest : public GameFixture {
protected:
    // Every pointer starts hidden, as the scene ships them; Start runs on the first frame.
    void MakeManager() {
        manager = engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
        manager->FirstCapturableBaseIndicator = Marker("FirstBase");
        manager->FirstCaptureItem = Hidden("FirstCaptureItem");
        manager->ArrowCaptureIndicator = Hidden("ArrowCapture");
        manager->SellingAreaBaseIndicator = Marker("Converter");
        manager->ArrowSellingIndicator = Hidden("ArrowSelling");
        manager->UpgradeAreaIndicator = Marker("UpgradeArea");
        manager->ArrowUpgradeIndicator = Hidden("ArrowUpgrade");
        manager->BuyUpgradeButton = engine::GameObject::Create("BuyButton")->transform();
        // The references are assigned before this frame because Start already uses them to decide
        // what to show.
        Frames(1);
    }

    // Markers show through their component's enabled flag and the other pointers through their
    // object's active flag, so the two kinds are read differently. The order must match the fields
    // of Pointers.
    Pointers Showing() const {
        auto shown = [](const engine::Ref<engine::Transform>& t) { return t->gameObject()->activeSelf(); };
        return {manager->FirstCapturableBaseIndicator->enabled(),
                shown(manager->FirstCaptureItem),
                shown(manager->ArrowCaptureIndicator),
                manager->SellingAreaBaseIndicator->enabled(),
                shown(manager->ArrowSellingIndicator),
                manager->UpgradeAreaIndicator->enabled(),
                shown(manager->ArrowUpgradeIndicator)};
    }

    float ButtonScale() const { return manager->BuyUpgradeButton->localScale().x; }

    static engine::OffScreenIndicatorTarget* Marker(const char* name) {
        auto* marker = engine::GameObject::Create(name)->AddComponent<engine::OffScreenIndicatorTarget>();
        // Switched off through the component while its object stays active, as Showing expects of
        // a marker.
        marker->SetEnabled(false);
        return marker;
    }
    static engine::Transform* Hidden(const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        return object->transform();
    }

    TutorialManager* manager = nullptr;
};

TEST_F(TutorialTest, AFreshInstallPointsAtTheFirstBaseAndALaterStartDoesNot) {
    MakeManager();
    EXPECT_EQ(Showing(), kOnFirstBase);
    // Three markers exist but just one is listed, so disabled ones do not count.
    EXPECT_EQ(engine::OffScreenIndicatorTarget::all().size(), 1u);
    EXPECT_EQ(TutorialManager::Instance.get(), manager);

    engine::Object::Destroy(manager->gameObject());
    // Lets the destruction finish before another manager is made. The first one's pointers stay in
    // the scene, while the new manager gets its own.
    Frames(1);
    // Stored before the new manager's Start, which then has to leave every pointer hidden.
    TutorialManager::SetTutorialFirstStepCompleted();
    MakeManager();
    EXPECT_EQ(Showing(), kNone);
}

TEST_F(TutorialTest, PointersMoveFromTheFirstBaseToTheConverterAndThenToTheUpgradeArea) {
    MakeManager();
    manager->StartTutorialSecondPart();
    EXPECT_TRUE(TutorialManager::HasTutorialFirstStepCompleted());
    EXPECT_EQ(Showing(), kOnConverter);

    manager->StartTutorialThirdPart();
    EXPECT_TRUE(TutorialManager::HasTutorialSecondStepCompleted());
    // Starting a part completes the step before it: the third part marks the second step and
    // leaves the third open.
    EXPECT_FALSE(TutorialManager::HasTutorialThirdStepCompleted());
    EXPECT_EQ(Showing(), kOnUpgradeArea);
}

TEST_F(TutorialTest, TheSecondPartAfterSellingOnlyMarksTheFirstStep) {
    // Selling is done but the first base is not, so Start still points at the base. The second
    // part then marks the first step and leaves the pointers as they are.
    TutorialManager::SetTutorialSecondStepCompleted();
    MakeManager();
    manager->StartTutorialSecondPart();
    EXPECT_TRUE(TutorialManager::HasTutorialFirstStepCompleted());
    EXPECT_EQ(Showing(), kOnFirstBase);
}

TEST_F(TutorialTest, TheFourthPartPulsesTheBuyButtonBackAndForthUntilTheEnd) {
    MakeManager();
    manager->StartTutorialSecondPart();
    manager->StartTutorialThirdPart();
    manager->StartTutorialForthPart();
    EXPECT_EQ(Showing(), kNone);

    Frames(15); // 0.25 s: the first step holds the scale at 1
    EXPECT_NEAR(ButtonScale(), 1.0f, 1e-4f);
    Frames(15); // 0.5 s: up to 1.2
    EXPECT_NEAR(ButtonScale(), 1.2f, 1e-4f);
    Frames(9); // played backwards: shrinking again
    EXPECT_LT(ButtonScale(), 1.15f);
    EXPECT_GT(ButtonScale(), 1.0f);
    Frames(21); // 1 s: the first loop back at 1, the next one rising again
    EXPECT_NEAR(ButtonScale(), 1.0f, 1e-4f);
    // Of these 24 frames, 15 pass while the scale is held at 1 and 9 in the rise, which shows that
    // the pulse repeats after its first loop.
    Frames(24);
    EXPECT_GT(ButtonScale(), 1.1f);
    EXPECT_TRUE(manager->BuyButtonSequence.IsActive());
}

TEST_F(TutorialTest, TheEndMarksEveryStepAndFreezesTheButtonMidPulse) {
    MakeManager();
    // The panel asks at every opening until a purchase; only one pulse may remain to stop.
    manager->StartTutorialForthPart();
    Frames(5);
    manager->StartTutorialForthPart();
    // Counted from the second request, 15 of the 22 frames are the hold and 7 the rise, so the
    // button is caught between 1 and 1.2.
    Frames(22);
    const float frozen = ButtonScale();
    ASSERT_GT(frozen, 1.0f);
    ASSERT_LT(frozen, 1.2f);

    manager->EndOfTheTutorial();
    // A pulse left running would change the scale within these 20 frames, so an equal value shows
    // that neither request is still at work.
    Frames(20);
    EXPECT_FALSE(manager->BuyButtonSequence.IsActive());
    EXPECT_FLOAT_EQ(ButtonScale(), frozen);
    // The second and third parts were never started here, so the end itself has to complete the
    // steps that were passed over.
    for (bool (*step)() :
         {&TutorialManager::HasTutorialFirstStepCompleted, &TutorialManager::HasTutorialSecondStepCompleted,
          &TutorialManager::HasTutorialThirdStepCompleted, &TutorialManager::HasTutorialForthStepCompleted}) {
        EXPECT_TRUE(step());
    }
}

} // namespace
} // namespace game_tests
