#pragma once

#include <optional>

namespace looplegion {

// Counters of a run for balance reports, in the dump's "play" section: soldiers that joined and
// fell, money earned, rings that took a zone, rebuilds, and when the level was won or lost.
void AddPlayStatsSection();
// Once a frame, at its end; starts from zero with each run.
void ObservePlay();
void ResetPlayStats();
// The unscaled time the level was won or lost, once it has been.
std::optional<double> PlayEndedAt();

} // namespace looplegion
