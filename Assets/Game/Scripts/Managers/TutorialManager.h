#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/OffScreenIndicatorTarget.h"

namespace Assets::Game::Scripts::Managers {

// The first-run tutorial: switches screen-edge markers and world arrows from the first base to
// the converter, the upgrade area and the buy button. Progress is four stored flags, so a finished
// step never shows again; the callers that see a step happen advance it. Also owns the stored
// flags of the second and third opponents' camera previews. One per level scene.
class TutorialManager : public engine::Behaviour {
public:
    static constexpr const char* kHasTutorialFirstStepCompletedKey = "HasTutorialFirstStepCompleted";
    static constexpr const char* kHasTutorialSecondStepCompletedKey = "HasTutorialSecondStepCompleted";
    static constexpr const char* kHasTutorialThirdStepCompletedKey = "HasTutorialThirdStepCompleted";
    static constexpr const char* kHasTutorialForthStepCompletedKey = "HasTutorialForthStepCompleted";
    static constexpr const char* kHasSecondOpponentShowedKey = "HasSecondOpponentShowed";
    static constexpr const char* kHasThirdOpponentShowedKey = "HasThirdOpponentShowed";
    static constexpr float kPulseLowScale = 1.0f;
    static constexpr float kPulseHighScale = 1.2f;
    static constexpr float kPulseStepSeconds = 0.25f;

    static inline engine::Ref<TutorialManager> Instance;

    engine::Ref<engine::OffScreenIndicatorTarget> FirstCapturableBaseIndicator;
    engine::Ref<engine::Transform> FirstCaptureItem;
    engine::Ref<engine::Transform> ArrowCaptureIndicator;
    engine::Ref<engine::OffScreenIndicatorTarget> SellingAreaBaseIndicator;
    engine::Ref<engine::Transform> ArrowSellingIndicator;
    engine::Ref<engine::OffScreenIndicatorTarget> UpgradeAreaIndicator;
    engine::Ref<engine::Transform> ArrowUpgradeIndicator;
    engine::Ref<engine::Transform> BuyUpgradeButton;
    engine::Sequence BuyButtonSequence;

    // A flag is set when stored as 1; reading a missing one stores 0 under its key.
    static bool HasTutorialFirstStepCompleted();
    static bool HasTutorialSecondStepCompleted();
    static bool HasTutorialThirdStepCompleted();
    static bool HasTutorialForthStepCompleted();
    static bool HasSecondOpponentShowed();
    static bool HasThirdOpponentShowed();

    static void SetTutorialFirstStepCompleted();
    static void SetTutorialSecondStepCompleted();
    static void SetTutorialThirdStepCompleted();
    static void SetTutorialForthStepCompleted();
    static void SetSecondOpponentShowed(bool value);
    static void SetThirdOpponentShowed(bool value);

    // Pointers on the first base and its capture item.
    void StartTutorialFirstPart();
    // Marks the first step; moves the pointers to the converter unless selling is already done.
    void StartTutorialSecondPart();
    // Marks the second step; moves the pointers to the upgrade area.
    void StartTutorialThirdPart();
    // Hides the upgrade-area pointers and pulses the buy button; a pulse already running restarts.
    void StartTutorialForthPart();
    // Marks all four steps and stops the pulse where it is.
    void EndOfTheTutorial();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace Assets::Game::Scripts::Managers
