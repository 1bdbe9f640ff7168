/*
 * Rebuilds the rope's points from the squad's current positions in every LateUpdate, so that it
 * follows the movement done in that frame's Update calls. Start has to find the squad in a parent
 * first; without one nothing is drawn.
 */
#include "Assets/Game/Scripts/Humans/Player/SquadChainLine.h"

#include <vector>

#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Managers/TeamsManager.h"

namespace Assets::Game::Scripts::Humans::Player {

namespace {

engine::Vector3 OnTheGround(engine::Vector3 position) {
    position.y = SquadChainLine::kHeight;
    return position;
}

} // namespace

void SquadChainLine::Start() {
    _squad = GetComponentInParent<GroupControllerPlayer>();
    // The player's colour is the level's: the team set may be themed per level.
    if (Managers::TeamsManager* teams = Managers::TeamsManager::Instance.get()) {
        if (engine::Material* colour =
                teams->GetTeamInfoByName(teams->GetPlayerTeamType()).CharacterMaterial.get()) {
            line->SetSharedMaterial(colour);
        }
    }
}

void SquadChainLine::LateUpdate() {
    if (!_squad) {
        return;
    }
    std::vector<engine::Vector3> points;
    points.reserve(_squad->groupMembers.size() + 1);
    points.push_back(OnTheGround(_squad->transform()->position()));
    for (const engine::Ref<GroupMember>& member : _squad->groupMembers) {
        // An empty reference is skipped, so the rope joins its two neighbours directly.
        if (member) {
            points.push_back(OnTheGround(member->transform()->position()));
        }
    }
    // A commander alone gives one point, which makes no line; passing an empty list also removes
    // the rope drawn before.
    if (points.size() < 2) {
        points.clear();
    }
    line->SetPositions(std::move(points));
}

} // namespace Assets::Game::Scripts::Humans::Player
