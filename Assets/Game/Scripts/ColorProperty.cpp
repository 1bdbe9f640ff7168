#include "Assets/Game/Scripts/ColorProperty.h"

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

void ColorProperty::Awake() {
    SetProperty();
}

void ColorProperty::SetProperty() {
    if (renderer == nullptr) {
        renderer = GetComponent<engine::Renderer>();
    }
    if (renderer == nullptr) {
        return;
    }
    if (color == engine::Color::black()) {
        // A slot without a material has no colour to take; the black then stands.
        if (const engine::Material* material = renderer->sharedMaterial(materialIndex)) {
            color = material->color();
        }
    }
    renderer->SetColorAt(materialIndex, color);
}

void ColorProperty::ChangeColor(const engine::Color& newColor) {
    color = newColor;
    SetProperty();
}
