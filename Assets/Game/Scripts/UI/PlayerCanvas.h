#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Assets::Game::Scripts::UI {

// The label over the commander's head: carried load over carrying capacity, and the "full" notice.
// Reads the money manager and the carry-capacity upgrade. One per level scene.
class PlayerCanvas : public engine::Behaviour {
public:
    static constexpr float kShakeSeconds = 0.1f;
    static constexpr float kShakeStrength = 1.0f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90.0f;
    static constexpr float kFlashStepSeconds = 0.1f;
    static constexpr int kFlashLoops = 2;

    static inline engine::Ref<PlayerCanvas> Instance;

    engine::Ref<engine::Text> _capacityText;
    engine::Ref<engine::Text> _fullText;
    engine::Tween _shakeTween;
    engine::Sequence _noMoneyTween;

    void FetchCapacityText();
    void ChangeCapacityText(const std::string& value);
    void ToggleFullText(bool value);
    // Not restarted while a shake runs.
    void ShakeEffect();
    // Shows the notice; the red flash is not restarted while one runs.
    void NotEnoughMoneyEffect();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace Assets::Game::Scripts::UI
