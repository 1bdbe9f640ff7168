#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

void RegisterRenderTypes();

// How a surface looks: a colour, an optional PNG texture (content path), lit by the scene's
// ambient and sun light or unlit, opaque or alpha-blended. A shared asset: changing it changes
// every renderer that uses it (use MeshRenderer colour overrides for one renderer).
class Material : public Asset {
public:
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // Content-relative PNG path, empty for none. Loaded when first drawn.
    const std::string& texture() const { return texture_; }
    void SetTexture(std::string contentPath) { texture_ = std::move(contentPath); }
    // Texture repeats per unit of the mesh's texture coordinates (lines: per world unit).
    const Vector2& textureScale() const { return textureScale_; }
    void SetTextureScale(const Vector2& scale) { textureScale_ = scale; }
    bool unlit() const { return unlit_; }
    void SetUnlit(bool unlit) { unlit_ = unlit; }
    // Blended by alpha, drawn after opaque geometry, far to near.
    bool transparent() const { return transparent_; }
    void SetTransparent(bool transparent) { transparent_ = transparent; }
    // Rendered from both sides (cloth, leaves, flat props seen from below).
    bool doubleSided() const { return doubleSided_; }
    void SetDoubleSided(bool doubleSided) { doubleSided_ = doubleSided; }

    // The white lit material renderers fall back to when they have none.
    static Material* Default();

private:
    friend void RegisterRenderTypes();

    Color color_ = Color::white();
    std::string texture_;
    Vector2 textureScale_ = Vector2::one();
    bool unlit_ = false;
    bool transparent_ = false;
    bool doubleSided_ = false;
};

} // namespace engine
