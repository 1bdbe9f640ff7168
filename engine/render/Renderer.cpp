/*
 * Works out what a slot is drawn with: its own material or else the default, and its own colour
 * override, then the renderer-wide one, then the material's colour.
 */
#include "engine/render/Renderer.h"

namespace engine {

Material* Renderer::sharedMaterial(int slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= materials_.size()) {
        return nullptr;
    }
    return materials_[static_cast<size_t>(slot)].get();
}

void Renderer::SetSharedMaterial(int slot, Material* material) {
    if (slot < 0) {
        return;
    }
    // Slots skipped by the growth stay empty: setting slot 2 first leaves 0 and 1 on the default
    // material.
    if (static_cast<size_t>(slot) >= materials_.size()) {
        materials_.resize(static_cast<size_t>(slot) + 1);
    }
    materials_[static_cast<size_t>(slot)] = material;
}

Material& Renderer::drawnMaterial(int slot) const {
    Material* material = sharedMaterial(slot);
    return material != nullptr ? *material : *Material::Default();
}

// Drops the per-slot colours, so SetColorAt must come after it to have an effect.
void Renderer::SetColor(const Color& color) {
    allSlots_ = color;
    perSlot_.clear();
}

void Renderer::SetColorAt(int slot, const Color& color) {
    if (slot < 0) {
        return;
    }
    if (static_cast<size_t>(slot) >= perSlot_.size()) {
        perSlot_.resize(static_cast<size_t>(slot) + 1);
    }
    perSlot_[static_cast<size_t>(slot)] = color;
}

void Renderer::ClearColorOverrides() {
    allSlots_.reset();
    perSlot_.clear();
}

// Entries left empty when SetColorAt grew the list fall through to the renderer-wide override.
std::optional<Color> Renderer::colorOverride(int slot) const {
    if (slot >= 0 && static_cast<size_t>(slot) < perSlot_.size() && perSlot_[static_cast<size_t>(slot)]) {
        return perSlot_[static_cast<size_t>(slot)];
    }
    return allSlots_;
}

Color Renderer::drawnColor(int slot) const {
    return colorOverride(slot).value_or(drawnMaterial(slot).color());
}

} // namespace engine
