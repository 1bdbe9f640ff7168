/*
 * Decides whether the player can carry one more medal and, if so, starts its pickup with haptics
 * and sound. A refused medal is left unchanged, so it can be tried again once there is room.
 */
#include "Assets/Game/Scripts/Humans/Player/MedalCarryCheck.h"

#include "engine/platform/Haptics.h"

#include "Assets/Game/Scripts/Managers/MoneyManager.h"
#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundManager.h"
#include "Assets/Game/Scripts/Upgrade/PlayerCarryCapacityUpgrade.h"

using GameSound = ::Assets::Game::Scripts::Managers::SoundManager::Scripts::SoundManager;

namespace Assets::Game::Scripts::Humans::Player {

MedalCarryCheck::Result MedalCarryCheck::TryPickUp(Capturable::StarMedalMoney& medal) {
    if (medal.HasCollected || !medal.CanCollide) {
        return {};
    }
    const Managers::MoneyManager& money = *Managers::MoneyManager::Instance;
    const float capacity =
        Upgrade::PlayerCarryCapacityUpgrade::Instance->GetCurrentLevelValues().CurrentValue;
    // With capacity 10 and 8 carried, a medal worth 2 fits exactly, while one worth 3 makes 11 and
    // is refused.
    const std::int32_t load = money.GetPlayerCurrentCapacity() + medal.GetMedalEqualsXCapacity();
    if (static_cast<float>(load) > capacity) {
        return {Outcome::Refused, load};
    }
    // Marked before the sequence starts, so another attempt on this medal returns the default
    // result.
    medal.HasCollected = true;
    engine::Haptics::Play(engine::HapticType::Light);
    GameSound::PlaySound(GameSound::kMedalPickup);
    medal.MedalPickUpSequence();
    const bool full = static_cast<float>(money.GetPlayerCurrentCapacity()) == capacity;
    return {full ? Outcome::TakenAndFull : Outcome::Taken, load};
}

} // namespace Assets::Game::Scripts::Humans::Player
