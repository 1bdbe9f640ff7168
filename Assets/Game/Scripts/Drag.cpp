/*
 * Each frame turns the first pointer's movement since the last frame into an offset on the chosen
 * components and raises OnDrag with it.
 */
#include "Assets/Game/Scripts/Drag.h"

#include <cstddef>

#include "engine/time/Time.h"

void Drag::OnEnable() {
    // Copied once per enable, so a later change of _useAxis takes effect only when the component
    // is enabled again.
    indices = axisDictionary.at(_useAxis);
}

void Drag::Update() {
    const std::vector<engine::Pointer>& pointers = engine::Input::pointers();
    if (!pointers.empty()) {
        const engine::Pointer& first = pointers.front();
        // Window y grows downwards; drags are measured upwards.
        const engine::Vector3 position(first.position.x, -first.position.y, 0.0f);
        const bool sameTouch = touching_ && first.pointerId == touch.pointerId;
        if (sameTouch && position != prevPosition) {
            const engine::Vector3 delta = position - prevPosition;
            touchDelta = engine::Vector3::zero();
            // With ZX the indices are {2, 0}: a drag of 10 right and 5 up gives (5, 0, 10).
            for (std::size_t k = 0; k < indices.size() && k < 2; ++k) {
                touchDelta[indices[k]] = delta[static_cast<int>(k)];
            }
            moveOffset = touchDelta * sensitivity * engine::Time::deltaTime();
        }
        touch = first;
        prevPosition = position;
        touching_ = true;
    } else if (touching_) {
        touching_ = false;
        moveOffset = engine::Vector3::zero();
    }
    OnDrag.Invoke(moveOffset);
}
