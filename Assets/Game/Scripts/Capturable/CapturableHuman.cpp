/*
 * Carries out a capture and records ownership as two separate steps: Captured changes neither
 * Owner nor CanCapturable, and both SetOwner forms only write Owner.
 */
#include "Assets/Game/Scripts/Capturable/CapturableHuman.h"

#include "engine/core/Errors.h"
#include "engine/platform/Haptics.h"

#include "Assets/Game/Scripts/Managers/TeamInfo.h"

namespace Assets::Game::Scripts::Capturable {

void CapturableHuman::Captured() {
    // Listeners run before the detach, so they still find the soldier under his old parent.
    OnCaptureEvent.Invoke();
    transform()->SetParent(nullptr, true);
    engine::Haptics::Play(engine::HapticType::Heavy);
}

void CapturableHuman::Captured(TeamType /*team*/) {
    throw engine::NotImplementedError("a capturable human is captured without a team");
}

void CapturableHuman::SetOwner(const Managers::TeamInfo& team) {
    Owner = team.TeamName;
}

void CapturableHuman::SetOwner(TeamType team) {
    Owner = team;
}

} // namespace Assets::Game::Scripts::Capturable
