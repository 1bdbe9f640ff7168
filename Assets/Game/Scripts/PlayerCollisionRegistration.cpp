/*
 * Makes the player's collision component, the player canvas and the money feedback types known to
 * the engine by text name. RegisterPlayerCollisionTypes is the way in: past its run-once guard it
 * registers the engine, squad and economy types, then the two local groups. Each group ties
 * strings to member pointers, so a renamed member fails to compile while a changed string does
 * not.
 */
#include "Assets/Game/Scripts/PlayerCollisionRegistration.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Once.h"
#include "engine/events/EventSerializer.h"

#include "Assets/Game/Scripts/EconomyRegistration.h"
#include "Assets/Game/Scripts/EngineTypes.h"
#include "Assets/Game/Scripts/FeedbackController.h"
#include "Assets/Game/Scripts/Humans/Player/PlayerManCollision.h"
#include "Assets/Game/Scripts/NotEnoughCash.h"
#include "Assets/Game/Scripts/SquadRegistration.h"
#include "Assets/Game/Scripts/UI/PlayerCanvas.h"

namespace {

using namespace Assets::Game::Scripts;

void RegisterPlayerManCollision() {
    using Humans::Player::PlayerManCollision;
    engine::Register<PlayerManCollision>("PlayerManCollision")
        .Base<engine::Behaviour>()
        .Field("EnemyLayerMask", &PlayerManCollision::EnemyLayerMask)
        .Field("FreezeAllEvent", &PlayerManCollision::FreezeAllEvent)
        .Field("_groupMember", &PlayerManCollision::_groupMember)
        .Field("_fightingDistance", &PlayerManCollision::_fightingDistance);
}

// Covers the canvas, the controller that shows the pop-up and the pop-up itself.
void RegisterFeedback() {
    using UI::PlayerCanvas;
    engine::Register<PlayerCanvas>("PlayerCanvas")
        .Base<engine::Behaviour>()
        .Field("_capacityText", &PlayerCanvas::_capacityText)
        .Field("_fullText", &PlayerCanvas::_fullText)
        .Operation("FetchCapacityText", &PlayerCanvas::FetchCapacityText)
        .Operation("ChangeCapacityText", &PlayerCanvas::ChangeCapacityText)
        .Operation("ToggleFullText", &PlayerCanvas::ToggleFullText)
        .Operation("ShakeEffect", &PlayerCanvas::ShakeEffect)
        .Operation("NotEnoughMoneyEffect", &PlayerCanvas::NotEnoughMoneyEffect);
    engine::Register<FeedbackController>("FeedbackController")
        .Base<engine::Behaviour>()
        .Field("CanvasTransform", &FeedbackController::CanvasTransform)
        .Field("NotEnoughMoneyFeedbackTemplate", &FeedbackController::NotEnoughMoneyFeedbackTemplate)
        .Operation("NotEnoughMoneyFeedback", &FeedbackController::NotEnoughMoneyFeedback);
    // Only the image is a field; the rise and duration are compile-time constants of the class and
    // cannot be set through registration.
    engine::Register<NotEnoughCash>("NotEnoughCash")
        .Base<engine::Behaviour>()
        .Field("NotEnoughCashImage", &NotEnoughCash::NotEnoughCashImage);
}

} // namespace

void RegisterPlayerCollisionTypes() {
    // Static, so all calls share one guard and a repeated call returns before registering anything
    // twice.
    static engine::Once once;
    if (!once.First()) {
        return;
    }
    // The types these groups stand on are registered ahead of them.
    RegisterEngineTypesForGame();
    RegisterSquadTypes();
    RegisterEconomyTypes();
    RegisterPlayerManCollision();
    RegisterFeedback();
}
