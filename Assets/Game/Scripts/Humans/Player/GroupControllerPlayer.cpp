#include "Assets/Game/Scripts/Humans/Player/GroupControllerPlayer.h"

#include "engine/scene/FindObjects.h"

#include "Assets/Game/Scripts/Interfaces/IAIMoveableCharacter.h"
#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundManager.h"
#include "Assets/Game/Scripts/Managers/TeamsManager.h"
#include "Assets/Game/Scripts/Required.h"
#include "Assets/Game/Scripts/Upgrade/PlayerSoldierBuyUpgrade.h"

using GameSound = ::Assets::Game::Scripts::Managers::SoundManager::Scripts::SoundManager;

namespace Assets::Game::Scripts::Humans::Player {

namespace {

// Rebuilding the squad to these sizes brings the next opponent into play.
constexpr std::int32_t kSecondOpponentSquadSize = 11;
constexpr std::int32_t kThirdOpponentSquadSize = 20;

void ActivateOpponentsForSquadSize(std::int32_t count) {
    // A level without teams has no one to activate; the squad is still rebuilt in full.
    Managers::TeamsManager* teams = Managers::TeamsManager::Instance.get();
    if (teams == nullptr) {
        return;
    }
    if (count == kSecondOpponentSquadSize) {
        teams->ActivateTeam("Opponent2");
    } else if (count == kThirdOpponentSquadSize) {
        teams->ActivateTeam("Opponent3");
    }
}

void Follow(engine::GameObject& soldier, engine::Rigidbody* leader) {
    if (auto* follower = soldier.GetComponent<Interfaces::IAIMoveableCharacter>()) {
        follower->SetFollowingBody(leader);
    }
}

} // namespace

std::int32_t GroupControllerPlayer::GetGroupMemberCount() {
    return static_cast<std::int32_t>(groupMembers.size());
}

void GroupControllerPlayer::SpawnMember(engine::Transform* /*spawnPoint*/, bool callingFromStart) {
    engine::GameObject* soldier = ObjectPooling->GetObjectFromPool(kSoldierPoolKey);
    if (soldier == nullptr) {
        return;
    }
    soldier->transform()->SetParent(mainFollowingPoints.get(), false);
    soldier->transform()->SetLocalPosition(GetSpawnPosition());
    _lastSpawnedMember = soldier->transform();
    SetMemberSettings(soldier);
    AddGroupMember(soldier->GetComponent<GroupMember>());
    // Purchases during play leave the activation to the upgrade panel.
    if (!callingFromStart) {
        GameSound::PlaySound(GameSound::kRecruit);
    }
    if (callingFromStart) {
        ActivateOpponentsForSquadSize(GetGroupMemberCount());
    }
}

engine::Vector3 GroupControllerPlayer::GetSpawnPosition() const {
    // Measured in the new soldier's parent space, so that a dead soldier (detached from that
    // parent) or a commander with a parent of his own still gives a place right behind them.
    const engine::Vector3 world =
        _lastSpawnedMember ? _lastSpawnedMember->position() : transform()->position();
    engine::Vector3 local = mainFollowingPoints ? mainFollowingPoints->InverseTransformPoint(world) : world;
    local.z -= kSpawnSpacing;
    return local;
}

void GroupControllerPlayer::SetMemberSettings(engine::GameObject* spawnedObject) {
    Follow(*spawnedObject, LeaderBody(groupMembers.size()));
}

void GroupControllerPlayer::OnReOrganizeMembersSettings() {
    for (std::size_t i = 0; i < groupMembers.size(); ++i) {
        if (GroupMember* member = groupMembers[i].get()) {
            Follow(*member->gameObject(), LeaderBody(i));
        }
    }
}

engine::Rigidbody* GroupControllerPlayer::LeaderBody(std::size_t index) const {
    if (index == 0) {
        return GetComponent<engine::Rigidbody>();
    }
    GroupMember* leader = groupMembers[index - 1].get();
    return leader != nullptr ? leader->GetComponent<engine::Rigidbody>() : nullptr;
}

void GroupControllerPlayer::Awake() {
    Instance = this;
}

void GroupControllerPlayer::Start() {
    ObjectPooling = &Required(engine::FindObjectOfType<Managers::ObjectPooling>(), "ObjectPooling");
    for (std::int32_t i = 0;
         Upgrade::PlayerSoldierBuyUpgrade::Instance->GetCurrentLevelValues().CurrentValue >
         static_cast<float>(i);
         ++i) {
        SpawnMember(transform(), true);
    }
}

void GroupControllerPlayer::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

} // namespace Assets::Game::Scripts::Humans::Player
