/*
 * Awake caches the renderer on the same object, and SetColorMaterial then puts the floor material
 * on it.
 */
#include "Assets/Game/Scripts/Area/MapTileDecorator.h"

namespace Assets::Game::Scripts::Area {

void MapTileDecorator::SetColorMaterial(engine::Material* material) {
    _renderer->SetSharedMaterial(material);
}

void MapTileDecorator::Awake() {
    _renderer = GetComponent<engine::Renderer>();
}

} // namespace Assets::Game::Scripts::Area
