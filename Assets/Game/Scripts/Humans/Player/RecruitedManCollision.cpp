/*
 * Logs this object's own name, not that of the body it touched, and only for the layer index
 * LayerTagManager gives for man points; it changes no squad state.
 */
#include "Assets/Game/Scripts/Humans/Player/RecruitedManCollision.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Managers/LayerTagManager.h"

namespace Assets::Game::Scripts::Humans::Player {

void RecruitedManCollision::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.gameObject != nullptr &&
        collision.gameObject->layer() == Managers::LayerTagManager::Instance().ManPointLayerIndex()) {
        engine::Log::Debug(gameObject()->name());
    }
}

} // namespace Assets::Game::Scripts::Humans::Player
