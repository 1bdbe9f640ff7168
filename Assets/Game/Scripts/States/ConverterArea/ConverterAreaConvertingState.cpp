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

// The pools are keyed by the kind's name.
const char* PoolKey(MedalTypes medalType) {
    switch (medalType) {
    case MedalTypes::Gold:
        return "Gold";
    case MedalTypes::Silver:
        return "Silver";
    case MedalTypes::Bronze:
    case MedalTypes::None:
        break;
    }
    return "Bronze";
}

std::int32_t& CountOf(MoneyManager& money, MedalTypes medalType) {
    switch (medalType) {
    case MedalTypes::Gold:
        return money.GoldMedalCount;
    case MedalTypes::Silver:
        return money.SilverMedalCount;
    case MedalTypes::Bronze:
    case MedalTypes::None:
        break;
    }
    return money.BronzeMedalCount;
}

std::int32_t WorthOf(const MoneyManager& money, MedalTypes medalType) {
    switch (medalType) {
    case MedalTypes::Gold:
        return money.GoldMedalEqualsXMoney;
    case MedalTypes::Silver:
        return money.SilverMedalEqualsXMoney;
    case MedalTypes::Bronze:
        return money.BronzeMedalEqualsXMoney;
    case MedalTypes::None:
        break;
    }
    return 0;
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
    HandOver(GoOnHoldState, GoNextState);
}

void ConverterAreaConvertingState::GetMoneyFromPlayer() {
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
        return;
    }
    MedalConverting(kind);
    CountOf(money, kind) -= 1;
    UI::PlayerCanvas& canvas = *UI::PlayerCanvas::Instance;
    canvas.ToggleFullText(false);
    canvas.FetchCapacityText();
}

void ConverterAreaConvertingState::MedalConverting(MedalTypes medalType) {
    using Humans::Player::Commander::PlayerCommanderController;
    engine::GameObject* medalObject =
        Managers::ObjectPooling::Instance->GetObjectFromPool(PoolKey(medalType));
    auto* medal = medalObject != nullptr ? medalObject->GetComponent<Capturable::StarMedalMoney>() : nullptr;
    if (medal == nullptr) {
        throw engine::MissingReferenceError(std::string("no medal in the pool ") + PoolKey(medalType));
    }
    medal->CanCollide = false;
    medalObject->transform()->SetPosition(PlayerCommanderController::Instance->PackTransform->position());
    medalObject->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    medal->MedalConvertingSequence(transform()->position());
    GoNextState = true;
    StartCoroutine(MedalConverted(medalType));
}

engine::Coroutine ConverterAreaConvertingState::MedalConverted(MedalTypes medalType) {
    co_await engine::WaitForSeconds{kBurstDelay};
    const std::int32_t images = WorthOf(*MoneyManager::Instance, medalType);
    for (std::int32_t i = 0; i < images; ++i) {
        MoneyManager::Instance->AddMoneyWithAnim(*gameObject());
        co_await engine::WaitForEndOfFrame{};
    }
}

} // namespace Assets::Game::Scripts::States::ConverterArea
