#pragma once

// The stored "IsTutorialLevelCompleted" flag, written when a level is won. Stands in for the
// level manager's property of the same name until that manager owns it.
class TutorialProgress {
public:
    static constexpr const char* kIsTutorialLevelCompletedKey = "IsTutorialLevelCompleted";

    static void MarkTutorialLevelCompleted();
};
