#pragma once

#include "engine/physics/Collider.h"

namespace Assets::Game::Scripts::TriggerAreas {

// Whether `other` is one of the commander's own colliders on the player layer. The soldiers share
// that layer; counting them would let a soldier walking out of an area cancel the commander's
// stay in it.
bool IsCommander(const engine::Collider& other);

// The flags every paying area's trigger sets: staying inside asks the waiting state to go on;
// leaving takes that back and sends the working state back to waiting.
template <class Waiting> void MarkStaying(const engine::Collider& other, Waiting& waiting) {
    if (IsCommander(other)) {
        waiting.GoNextState = true;
    }
}

template <class Waiting, class Working>
void MarkLeaving(const engine::Collider& other, Waiting& waiting, Working& working) {
    if (IsCommander(other)) {
        waiting.GoNextState = false;
        working.GoOnHoldState = true;
    }
}

} // namespace Assets::Game::Scripts::TriggerAreas
