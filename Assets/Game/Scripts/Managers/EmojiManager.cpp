/*
 * Picks a random emoji template for a mood and offers itself through Instance while it lives.
 */
#include "Assets/Game/Scripts/Managers/EmojiManager.h"

#include "engine/core/Errors.h"
#include "engine/core/Random.h"

namespace Assets::Game::Scripts::Managers {

engine::Ref<engine::Transform> EmojiManager::GetEmojiByType(EmojiType type) const {
    const std::vector<engine::Ref<engine::Transform>>* list = nullptr;
    switch (type) {
    case EmojiType::Positive:
        list = &positiveEmojis;
        break;
    case EmojiType::Negative:
        list = &negatveEmojis;
        break;
    case EmojiType::Laugh:
        list = &laughEmojis;
        break;
    case EmojiType::EvilLaugh:
        list = &evilLaughEmojis;
        break;
    // Shocked shares this branch with values not named above, so list is set on every path before
    // it is used.
    default:
        list = &shockedEmojis;
        break;
    }
    if (list->empty()) {
        throw engine::MissingReferenceError("the EmojiManager has no emoji of the type asked for");
    }
    // The upper bound is exclusive: a list of 3 yields index 0, 1 or 2.
    return (*list)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list->size())))];
}

void EmojiManager::Awake() {
    Instance = this;
}

void EmojiManager::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

} // namespace Assets::Game::Scripts::Managers
