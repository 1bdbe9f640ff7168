#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

// Tints one material slot of a renderer for this object alone; the shared material stays as is.
// Opaque black means "not set": the slot's material colour is taken instead.
class ColorProperty : public engine::Behaviour {
public:
    std::string baseColorId = "_Color"; // the engine draws one colour per slot, so every id names it
    engine::Color color = engine::Color::black();
    engine::Ref<engine::Renderer> renderer; // null: the renderer on this object
    std::int32_t materialIndex = 0;

    void Awake() override;
    void SetProperty();
    void ChangeColor(const engine::Color& newColor);
};
