#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

void RegisterRenderTypes();

// What mesh and line renderers share: material slots, shadow casting, and colour overrides that
// tint this renderer alone while the shared materials stay untouched.
class Renderer : public Behaviour {
public:
    const std::vector<Ref<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials) { materials_ = std::move(materials); }
    // Slot 0; null when the renderer has no material.
    Material* sharedMaterial() const { return sharedMaterial(0); }
    void SetSharedMaterial(Material* material) { SetSharedMaterial(0, material); }
    // Null for an empty or missing slot.
    Material* sharedMaterial(int slot) const;
    // Grows the slot list as needed.
    void SetSharedMaterial(int slot, Material* material);
    // The material drawn in a slot: the slot's, else Material::Default().
    Material& drawnMaterial(int slot) const;

    bool castShadows() const { return castShadows_; }
    void SetCastShadows(bool cast) { castShadows_ = cast; }

    // Replaces the material colour of every slot (alpha included) for this renderer only.
    void SetColor(const Color& color);
    void SetColorAt(int slot, const Color& color);
    void ClearColorOverrides();
    // The override of a slot, if any (a SetColor override applies to every slot).
    std::optional<Color> colorOverride(int slot) const;
    // What the slot is drawn with: the override, else the material's colour.
    Color drawnColor(int slot) const;

protected:
    bool castShadows_ = true;

private:
    friend void RegisterRenderTypes();

    std::vector<Ref<Material>> materials_;
    std::optional<Color> allSlots_;
    std::vector<std::optional<Color>> perSlot_;
};

} // namespace engine
