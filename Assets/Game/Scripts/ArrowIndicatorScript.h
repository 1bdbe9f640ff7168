#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

// A pointer with one sprite per medal grade; exactly one grade sprite is shown at a time.
class ArrowIndicatorScript : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> GradeSprites;

    // Shows the sprite at index `value` and hides the others; an index outside the list hides all.
    void ToggleGradeSprites(int value);
    // The first shown sprite, or null.
    engine::Ref<engine::Transform> GetActiveGrade() const;
};
