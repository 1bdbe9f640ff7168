/*
 * Empties the commander's pack one medal at a time. While the joystick is still, a timer decides
 * when GetMedal picks a kind, sends a pooled medal from the pack to the area and lowers the
 * carried count. That raises GoNextState, which the next Execute turns into a change to
 * NextStates[1]. The money images run on in a coroutine beside the state changes.
 */
#include "Assets/Game/Scripts/States/ConverterArea/ConverterAreaConvertingState.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include "Assets/Game/Scripts/AreaPayment.h"
#include "Assets/Game/Scripts/Capturable/StarMedalMoney.h"
#include "Assets/Game/Scripts/Humans/Player/Commander/PlayerCommanderController.h"
#include "Assets/Game/Scripts/JoystickValues.h"
#include "Assets/Game/Scripts/Managers/MoneyManager.h"
#include "Assets/Game/Scripts/Managers/ObjectPooling.h"
#include "Assets/Game/Scripts/UI/PlayerCanvas.h"

namespace Assets::Game::Scripts::States::ConverterArea {

namespace {

using Managers::MoneyManager;

// The converter's kinds count from an empty value, the medals' own from Bronze; an empty value
// takes from the bronze pool.
MedalType KindOf(MedalTypes medalType) {
    // The two enums are one apart, so value 1 becomes 0. None is handled first, as it would give
    // -1.
    return medalType == MedalTypes::None ? MedalType::Bronze
                                         : static_cast<MedalType>(static_cast<int>(medalType) - 1);
}

} // namespace

void ConverterAreaConvertingState::OnEnter() {
    GoOnHoldState = false;
    GoNextState = false;
}

void ConverterAreaConvertingState::Execute() {
    CheckNextStateConditions();
    if (!JoystickValues::Instance->IsMoving()) {
        GetMoneyFromPlayer();
    }
}

void ConverterAreaConvertingState::CheckNextStateConditions() {
    // On hold is NextStates[0] and the state after a taken medal is NextStates[1].
    HandOver(GoOnHoldState, GoNextState);
}

void ConverterAreaConvertingState::GetMoneyFromPlayer() {
    // The timer fields are kept between frames, and a medal is taken only on a frame where Tick
    // returns true.
    if (AreaPayment::Tick(_buytimer, _buytimerBase, _buytimerAccel, engine::Time::deltaTime())) {
        GetMedal();
    }
}

void ConverterAreaConvertingState::GetMedal() {
    MoneyManager& money = *MoneyManager::Instance;
    MedalTypes kind = MedalTypes::None;
    if (money.GoldMedalCount > 0) {
        kind = MedalTypes::Gold;
    } else if (money.SilverMedalCount > 0) {
        kind = MedalTypes::Silver;
    } else if (money.BronzeMedalCount > 0) {
        kind = MedalTypes::Bronze;
    } else {
        // An empty pack leaves both flags alone, so the state stays as it is.
        return;
    }
    // Comes before the count is lowered: if the pool gives no medal this throws, and the pack
    // keeps its count.
    MedalConverting(kind);
    money.CarriedCount(KindOf(kind)) -= 1;
    UI::PlayerCanvas& canvas = *UI::PlayerCanvas::Instance;
    canvas.ToggleFullText(false);
    canvas.FetchCapacityText();
}

void ConverterAreaConvertingState::MedalConverting(MedalTypes medalType) {
    using Humans::Player::Commander::PlayerCommanderController;
    const std::string pool(ToString(KindOf(medalType)));
    engine::GameObject* medalObject = Managers::ObjectPooling::Instance->GetObjectFromPool(pool);
    auto* medal = medalObject != nullptr ? medalObject->GetComponent<Capturable::StarMedalMoney>() : nullptr;
    if (medal == nullptr) {
        throw engine::MissingReferenceError("no medal in the pool " + pool);
    }
    medal->CanCollide = false;
    medalObject->transform()->SetPosition(PlayerCommanderController::Instance->PackTransform->position());
    medalObject->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    medal->MedalConvertingSequence(transform()->position());
    // Only marks the change; the hand-over happens at the next check in Execute.
    GoNextState = true;
    StartCoroutine(MedalConverted(medalType));
}

engine::Coroutine ConverterAreaConvertingState::MedalConverted(MedalTypes medalType) {
    co_await engine::WaitForSeconds{kBurstDelay};
    if (medalType == MedalTypes::None) {
        co_return;
    }
    const std::int32_t images = MoneyManager::Instance->WorthOf(KindOf(medalType));
    // One image per frame after the delay, so a worth of 3 spreads three images over three frames.
    for (std::int32_t i = 0; i < images; ++i) {
        MoneyManager::Instance->AddMoneyWithAnim(*gameObject());
        co_await engine::WaitForEndOfFrame{};
    }
}

} // namespace Assets::Game::Scripts::States::ConverterArea
