#pragma once

namespace engine {

// PathComplete reaches the destination; PathPartial ends at the reachable point nearest to it;
// PathInvalid: no path at all.
enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

} // namespace engine
