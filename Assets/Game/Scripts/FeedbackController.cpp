/*
 * Publishes the awake controller as Instance and spawns the pop-up under its canvas.
 */
#include "Assets/Game/Scripts/FeedbackController.h"

#include "engine/assets/Instantiate.h"

void FeedbackController::NotEnoughMoneyFeedback() {
    engine::Instantiate(*NotEnoughMoneyFeedbackTemplate, &*CanvasTransform);
}

void FeedbackController::Awake() {
    Instance = this;
}

void FeedbackController::OnDestroy() {
    // Another controller may have taken over Instance since, and its entry must stay.
    if (Instance == this) {
        Instance = nullptr;
    }
}
