#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;
class RectTransform;

// The shared part of every control: an interactable flag (combined with the canvas groups above),
// colour tints of the target graphic for normal, pressed and disabled, and a short springy press
// scale. Visual transitions run on unscaled time, so they work in a paused game.
class Selectable : public Behaviour, public PointerHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Own flag, and every canvas group above allows interaction.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    // Tinted by state; the first graphic on the object when left empty.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor{0.82f, 0.82f, 0.82f, 1.0f};
    Color disabledColor{0.7f, 0.7f, 0.7f, 0.6f};
    // Scale while held; 1 turns the effect off.
    float pressScale = 0.94f;

    bool acceptsPointer() const override { return IsInteractable(); }
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

protected:
    RectTransform* rectTransform() const;

private:
    friend void RegisterUiTypes();
    void ApplyVisuals(float blend);

    bool interactable_ = true;
    bool pressed_ = false;
    Color tint_ = Color::white();
    float scale_ = 1.0f;
    float scaleVelocity_ = 0.0f;
};

} // namespace engine
