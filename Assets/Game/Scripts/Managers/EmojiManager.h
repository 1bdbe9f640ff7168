#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include "Assets/Game/Scripts/EmojiType.h"

namespace Assets::Game::Scripts::Managers {

// The emoji templates by mood, five configured lists. One per level scene.
class EmojiManager : public engine::Behaviour {
public:
    static inline engine::Ref<EmojiManager> Instance;

    std::vector<engine::Ref<engine::Transform>> positiveEmojis;
    std::vector<engine::Ref<engine::Transform>> negatveEmojis;
    std::vector<engine::Ref<engine::Transform>> laughEmojis;
    std::vector<engine::Ref<engine::Transform>> evilLaughEmojis;
    std::vector<engine::Ref<engine::Transform>> shockedEmojis;

    // A uniformly random element of the type's list (engine::Random); throws
    // engine::MissingReferenceError when that list is empty.
    engine::Ref<engine::Transform> GetEmojiByType(EmojiType type) const;

    void Awake() override;
    void OnDestroy() override;
};

} // namespace Assets::Game::Scripts::Managers
