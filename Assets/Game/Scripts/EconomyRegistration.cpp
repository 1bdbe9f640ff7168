/*
 * Describes the money classes to the engine's type registry. RegisterEconomyTypes is the entry
 * point: on its first call it runs the engine and combat tables, then the two local functions,
 * which tie each class to a name, its base, its fields and its operations. The only state is the
 * guard that keeps a second call from registering again.
 */
#include "Assets/Game/Scripts/EconomyRegistration.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Once.h"
#include "engine/events/EventSerializer.h"

#include "Assets/Game/Scripts/Capturable/StarMedalMoney.h"
#include "Assets/Game/Scripts/CombatRegistration.h"
#include "Assets/Game/Scripts/EngineTypes.h"
#include "Assets/Game/Scripts/Managers/CollectableObject.h"
#include "Assets/Game/Scripts/Managers/MoneyManager.h"

namespace {

using namespace Assets::Game::Scripts;

// Each string repeats the C++ member name, but the compiler checks only the member pointer.
// Renaming a member breaks the build here, while a mistyped string compiles. The pointers are
// taken from a free function, so the members have to stay accessible from outside the class.
void RegisterMoneyManager() {
    using Managers::MoneyManager;
    // Gold, silver and bronze each have three entries: a count, a capacity value and a money
    // value. An operation's name must not be overloaded in the class, since a plain
    // &MoneyManager::AddMoney could then no longer be deduced.
    engine::Register<MoneyManager>("MoneyManager")
        .Base<engine::Behaviour>()
        .Field("CurrencyData", &MoneyManager::CurrencyData)
        .Field("GoldMedalCount", &MoneyManager::GoldMedalCount)
        .Field("SilverMedalCount", &MoneyManager::SilverMedalCount)
        .Field("BronzeMedalCount", &MoneyManager::BronzeMedalCount)
        .Field("GoldMedalEqualsXCapacity", &MoneyManager::GoldMedalEqualsXCapacity)
        .Field("SilverMedalEqualsXCapacity", &MoneyManager::SilverMedalEqualsXCapacity)
        .Field("BronzeMedalEqualsXCapacity", &MoneyManager::BronzeMedalEqualsXCapacity)
        .Field("GoldMedalEqualsXMoney", &MoneyManager::GoldMedalEqualsXMoney)
        .Field("SilverMedalEqualsXMoney", &MoneyManager::SilverMedalEqualsXMoney)
        .Field("BronzeMedalEqualsXMoney", &MoneyManager::BronzeMedalEqualsXMoney)
        .Field("poolManager", &MoneyManager::poolManager)
        .Field("moneyAmount", &MoneyManager::moneyAmount)
        .Field("oneMoneyAmount", &MoneyManager::oneMoneyAmount)
        .Field("transitionSpeed", &MoneyManager::transitionSpeed)
        .Field("moneyText", &MoneyManager::moneyText)
        .Field("moneyImageRect", &MoneyManager::moneyImageRect)
        .Field("moneyImageTemplate", &MoneyManager::moneyImageTemplate)
        .Field("moneyStackParent", &MoneyManager::moneyStackParent)
        .Field("StackMoneyToBack", &MoneyManager::StackMoneyToBack)
        .Field("MoneyAmountChanged", &MoneyManager::MoneyAmountChanged)
        .Field("cam", &MoneyManager::cam)
        .Field("playerTrans", &MoneyManager::playerTrans)
        .Operation("AddMoney", &MoneyManager::AddMoney)
        .Operation("RemoveMoney", &MoneyManager::RemoveMoney)
        .Operation("ActivateBackMoneyStack", &MoneyManager::ActivateBackMoneyStack)
        .Operation("DisableBackMoneyStack", &MoneyManager::DisableBackMoneyStack)
        .Operation("AddAllMoneysToBack", &MoneyManager::AddAllMoneysToBack)
        .Operation("UpdateMoneyText", &MoneyManager::UpdateMoneyText)
        .Operation("Save", &MoneyManager::Save)
        .Operation("Load", &MoneyManager::Load)
        .Operation("OverWriteValues", &MoneyManager::OverWriteValues);
    // CollectableObject has no function of its own; it is registered together with the wallet.
    engine::Register<Managers::CollectableObject>("CollectableObject")
        .Base<engine::Behaviour>()
        .Field("PickUpParticle", &Managers::CollectableObject::PickUpParticle)
        .Operation("PlayPickUpParticle", &Managers::CollectableObject::PlayPickUpParticle);
}

// The three sequences and Reset are entered as operations, the two flags and the medal's kind as
// fields.
void RegisterStarMedalMoney() {
    using Capturable::StarMedalMoney;
    engine::Register<StarMedalMoney>("StarMedalMoney")
        .Base<engine::Behaviour>()
        .Field("HasCollected", &StarMedalMoney::HasCollected)
        .Field("CanCollide", &StarMedalMoney::CanCollide)
        .Field("MedalType", &StarMedalMoney::MedalType)
        .Operation("MedalAppearSequence", &StarMedalMoney::MedalAppearSequence)
        .Operation("MedalPickUpSequence", &StarMedalMoney::MedalPickUpSequence)
        .Operation("MedalConvertingSequence", &StarMedalMoney::MedalConvertingSequence)
        .Operation("Reset", &StarMedalMoney::Reset);
}

} // namespace

void RegisterEconomyTypes() {
    // Static, so it outlives the call and later calls return before anything is registered twice.
    static engine::Once once;
    if (!once.First()) {
        return;
    }
    // Shared tables run before the local ones, so this function can be called alone, without the
    // caller preparing the engine or combat types.
    RegisterEngineTypesForGame();
    RegisterCombatTypes();
    RegisterMoneyManager();
    RegisterStarMedalMoney();
}
