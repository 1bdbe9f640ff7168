/*
 * Describes the tutorial, display, floating text and message classes to the engine, each as a
 * chain of text names and member pointers. RegisterTutorialTypes is the only function visible
 * outside and runs the four local groups once, after the engine's types. A member added to one of
 * these classes is not exposed until a line for it is added here, and a string that no longer
 * matches its member still compiles.
 */
#include "Assets/Game/Scripts/TutorialRegistration.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Once.h"

#include "Assets/Game/Scripts/ArrowIndicatorScript.h"
#include "Assets/Game/Scripts/ArrowSequence.h"
#include "Assets/Game/Scripts/EngineTypes.h"
#include "Assets/Game/Scripts/MainPlayerCanvas.h"
#include "Assets/Game/Scripts/Managers/EmojiManager.h"
#include "Assets/Game/Scripts/Managers/TutorialManager.h"
#include "Assets/Game/Scripts/MesssageItem.h"
#include "Assets/Game/Scripts/PlusTrustText.h"
#include "Assets/Game/Scripts/RecruitAreaTextFeedback.h"
#include "Assets/Game/Scripts/RecruitSoldiersIndicator.h"
#include "Assets/Game/Scripts/RewardMoneyFeedback.h"
#include "Assets/Game/Scripts/VisualFeedbackController.h"

namespace {

using namespace Assets::Game::Scripts;

// Exposes the scene objects the tutorial points at and its steps as operations. TimedActivator can
// start an operation by its string, but only one that takes no arguments.
void RegisterTutorialManager() {
    using Managers::TutorialManager;
    // The operation strings follow the method names letter for letter, "StartTutorialForthPart"
    // included, so whatever looks one up has to use the same spelling.
    engine::Register<TutorialManager>("TutorialManager")
        .Base<engine::Behaviour>()
        .Field("FirstCapturableBaseIndicator", &TutorialManager::FirstCapturableBaseIndicator)
        .Field("FirstCaptureItem", &TutorialManager::FirstCaptureItem)
        .Field("ArrowCaptureIndicator", &TutorialManager::ArrowCaptureIndicator)
        .Field("SellingAreaBaseIndicator", &TutorialManager::SellingAreaBaseIndicator)
        .Field("ArrowSellingIndicator", &TutorialManager::ArrowSellingIndicator)
        .Field("UpgradeAreaIndicator", &TutorialManager::UpgradeAreaIndicator)
        .Field("ArrowUpgradeIndicator", &TutorialManager::ArrowUpgradeIndicator)
        .Field("BuyUpgradeButton", &TutorialManager::BuyUpgradeButton)
        .Operation("StartTutorialFirstPart", &TutorialManager::StartTutorialFirstPart)
        .Operation("StartTutorialSecondPart", &TutorialManager::StartTutorialSecondPart)
        .Operation("StartTutorialThirdPart", &TutorialManager::StartTutorialThirdPart)
        .Operation("StartTutorialForthPart", &TutorialManager::StartTutorialForthPart)
        .Operation("EndOfTheTutorial", &TutorialManager::EndOfTheTutorial);
}

// Groups the types that show something to the player: emojis, the player's canvas and the arrow
// indicators. None of the chains refers to another, so a new display can be added at any place in
// the group.
void RegisterDisplays() {
    using Managers::EmojiManager;
    // Registers fields only. The "negatveEmojis" string matches its member as spelled, so the two
    // should be renamed together, along with any data that uses the string.
    engine::Register<EmojiManager>("EmojiManager")
        .Base<engine::Behaviour>()
        .Field("positiveEmojis", &EmojiManager::positiveEmojis)
        .Field("negatveEmojis", &EmojiManager::negatveEmojis)
        .Field("laughEmojis", &EmojiManager::laughEmojis)
        .Field("evilLaughEmojis", &EmojiManager::evilLaughEmojis)
        .Field("shockedEmojis", &EmojiManager::shockedEmojis);
    // The health numbers are registered beside the bar images they belong with, and the two
    // setters are reachable by name as well.
    engine::Register<MainPlayerCanvas>("MainPlayerCanvas")
        .Base<engine::Behaviour>()
        .Field("TotalCombatPowerText", &MainPlayerCanvas::TotalCombatPowerText)
        .Field("HealthBarBackground", &MainPlayerCanvas::HealthBarBackground)
        .Field("HealthBarImage", &MainPlayerCanvas::HealthBarImage)
        .Field("currentHealth", &MainPlayerCanvas::currentHealth)
        .Field("maxHealth", &MainPlayerCanvas::maxHealth)
        .Operation("SetTotalCombatPowerText", &MainPlayerCanvas::SetTotalCombatPowerText)
        .Operation("SetHealthBarValues", &MainPlayerCanvas::SetHealthBarValues);
    engine::Register<ArrowIndicatorScript>("ArrowIndicatorScript")
        .Base<engine::Behaviour>()
        .Field("GradeSprites", &ArrowIndicatorScript::GradeSprites)
        .Operation("ToggleGradeSprites", &ArrowIndicatorScript::ToggleGradeSprites);
    // This type and RecruitSoldiersIndicator both register "initialLocalPosition". Each string is
    // bound to its own class's member, so a change to one does not carry over to the other.
    engine::Register<ArrowSequence>("ArrowSequence")
        .Base<engine::Behaviour>()
        .Field("initialLocalPosition", &ArrowSequence::initialLocalPosition)
        .Field("targetLocalPosition", &ArrowSequence::targetLocalPosition);
    engine::Register<RecruitSoldiersIndicator>("RecruitSoldiersIndicator")
        .Base<engine::Behaviour>()
        .Field("initialLocalPosition", &RecruitSoldiersIndicator::initialLocalPosition);
}

// Covers the reward, trust and recruit texts together with the controller that spawns rewards.
void RegisterFloatingTexts() {
    engine::Register<RewardMoneyFeedback>("RewardMoneyFeedback")
        .Base<engine::Behaviour>()
        .Field("rewardText", &RewardMoneyFeedback::rewardText);
    // The only type in this group with operations; the other three expose fields alone, so a
    // lookup by operation name finds nothing registered for them here.
    engine::Register<VisualFeedbackController>("VisualFeedbackController")
        .Base<engine::Behaviour>()
        .Field("RewardMoneyTemplate", &VisualFeedbackController::RewardMoneyTemplate)
        .Field("cameraParent", &VisualFeedbackController::cameraParent)
        .Operation("SpawnRewardMoney", &VisualFeedbackController::SpawnRewardMoney)
        .Operation("SpawnRewardHealth", &VisualFeedbackController::SpawnRewardHealth);
    // Registers the camera and target position next to the text, so all three can be reached by
    // name.
    engine::Register<PlusTrustText>("PlusTrustText")
        .Base<engine::Behaviour>()
        .Field("cameraTransform", &PlusTrustText::cameraTransform)
        .Field("targetPos", &PlusTrustText::targetPos)
        .Field("trustText", &PlusTrustText::trustText);
    engine::Register<RecruitAreaTextFeedback>("RecruitAreaTextFeedback")
        .Base<engine::Behaviour>()
        .Field("feedbackText", &RecruitAreaTextFeedback::feedbackText);
}

// Registers the message kinds first and then the record that carries a message, so the enum's
// names are in place before the record is described.
void RegisterMessageRecord() {
    // Pairs each enumerator with its text by hand. A new kind of message needs its own pair here,
    // since the list does not grow with the enum.
    engine::RegisterEnum<TypeMessage>("TypeMessage", {{"Bool", TypeMessage::Bool},
                                                      {"Int", TypeMessage::Int},
                                                      {"Float", TypeMessage::Float},
                                                      {"String", TypeMessage::String},
                                                      {"Void", TypeMessage::Void}});
    // The one type in these groups registered without a base: it is described as a plain record,
    // not as an engine::Behaviour. It has a separate value field for Bool, Int, Float and String,
    // while Void has none.
    engine::Register<MesssageItem>("MesssageItem")
        .Field("message", &MesssageItem::message)
        .Field("typeM", &MesssageItem::typeM)
        .Field("boolValue", &MesssageItem::boolValue)
        .Field("intValue", &MesssageItem::intValue)
        .Field("floatValue", &MesssageItem::floatValue)
        .Field("stringValue", &MesssageItem::stringValue)
        .Field("time", &MesssageItem::time)
        .Field("sent", &MesssageItem::sent)
        .Field("Active", &MesssageItem::Active);
}

} // namespace

void RegisterTutorialTypes() {
    // Lives across calls, so only the first one gets past the check and later ones leave the
    // registry as it is.
    static engine::Once once;
    if (!once.First()) {
        return;
    }
    // The engine's types come before the groups because nearly all of their chains name
    // engine::Behaviour as base. This guard is separate from the one in RegisterTerritoryTypes, so
    // either function can run first or alone.
    RegisterEngineTypesForGame();
    RegisterTutorialManager();
    RegisterDisplays();
    RegisterFloatingTexts();
    RegisterMessageRecord();
}
