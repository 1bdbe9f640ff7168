/*
 * Switches grade sprites through their objects' active flags and reads the current grade back from
 * those same flags, so no separate index can drift from what is shown.
 */
#include "Assets/Game/Scripts/ArrowIndicatorScript.h"

#include <cstddef>

#include "engine/scene/GameObject.h"

void ArrowIndicatorScript::ToggleGradeSprites(int value) {
    for (std::size_t i = 0; i < GradeSprites.size(); ++i) {
        GradeSprites[i]->gameObject()->SetActive(static_cast<int>(i) == value);
    }
}

engine::Ref<engine::Transform> ArrowIndicatorScript::GetActiveGrade() const {
    for (const engine::Ref<engine::Transform>& sprite : GradeSprites) {
        if (sprite->gameObject()->activeSelf()) {
            return sprite;
        }
    }
    return nullptr;
}
