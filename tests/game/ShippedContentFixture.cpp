/*
 * Prepares tests that run on the game's shipped content: engine and game types are registered, the
 * content root is set and the physics settings are loaded, all before LoadGameScene brings up the
 * scene. A failed load reports the loader's own error text.
 */
#include "tests/game/ShippedContentFixture.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/anim/AnimTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiTypes.h"

#include "Assets/Game/Scripts/GameRegistration.h"

namespace game_tests {

void ShippedContentFixture::SetUp() {
    GameFixture::SetUp();
    engine::RegisterPhysicsTypes();
    engine::RegisterAnimTypes();
    engine::RegisterRenderTypes();
    engine::RegisterUiTypes();
    RegisterGameTypes();
    engine::AssetDatabase::SetContentRoot(LL_CONTENT_ROOT);
    std::string error;
    ASSERT_TRUE(
        engine::Physics::LoadSettings(std::string(LL_CONTENT_ROOT) + "/ProjectSettings/Physics.json", error))
        << error;
}

void ShippedContentFixture::LoadGameScene() {
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Assets/Game/Scenes/GameScene.json", error)) << error;
    // Two frames run so that a test finds the scene already under way.
    Frames(2);
}

} // namespace game_tests
