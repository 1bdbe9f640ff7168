/*
 * Stores 1 under the shared key; repeated calls change nothing further.
 */
#include "Assets/Game/Scripts/TutorialProgress.h"

#include "engine/platform/PlayerPrefs.h"

void TutorialProgress::MarkTutorialLevelCompleted() {
    engine::PlayerPrefs::SetInt(kIsTutorialLevelCompletedKey, 1);
}
