#pragma once

// The stored "IsTutorialLevelCompleted" flag, written when a level is won. Both gameplay managers
// write it through here; the level manager reads and writes the same key.
class TutorialProgress {
public:
    static constexpr const char* kIsTutorialLevelCompletedKey = "IsTutorialLevelCompleted";

    static void MarkTutorialLevelCompleted();
};
