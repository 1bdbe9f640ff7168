/*
 * Sets up the engine's global state from the run options, then loads physics settings and the
 * scene. Prepare has to run before LoadScene, which finds its files through the content root and
 * needs the types registered. Failures in LoadScene come back as false with a message, while
 * Prepare reports none.
 */
#include "app/Bootstrap.h"

#include "engine/anim/AnimTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/BaseTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Random.h"
#include "engine/debug/EngineStateSection.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/FontAtlasCache.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Application.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTypes.h"

#include "app/GameRegistration.h"

namespace looplegion {

namespace {
constexpr const char* kPhysicsSettings = "ProjectSettings/Physics.json";
// What is worked out at the first start and kept for the next ones (navigation meshes, the
// rasterised fonts).
constexpr const char* kCacheFolder = "cache";
// The levels' navigation meshes, baked into the content by tools/bake_navmesh.sh.
constexpr const char* kBakedNavMeshes = "Assets/Baked/NavMesh";
} // namespace

void Bootstrap::Prepare(const RunOptions& options) {
    engine::Application::SetHeadless(options.headless);
    // The override has to come before the first PathOf below, or the caches would be placed under
    // the default data folder.
    if (options.dataDir) {
        engine::DataFolder::SetOverride(*options.dataDir);
    }
    engine::NavMeshCache::SetFolder(engine::DataFolder::PathOf(kCacheFolder));
    engine::FontAtlasCache::SetFolder(engine::DataFolder::PathOf(kCacheFolder));
    if (options.memoryMb) {
        engine::SystemInfo::SetSystemMemorySizeOverride(*options.memoryMb);
    }
    // Without an option the root is the one compiled in as LL_CONTENT_ROOT. It must be set before
    // FileOf resolves the baked mesh folder against it.
    engine::AssetDatabase::SetContentRoot(options.contentRoot.value_or(LL_CONTENT_ROOT));
    engine::NavMeshCache::SetBakedFolder(engine::AssetDatabase::FileOf(kBakedNavMeshes));
    RegisterEngineTypes();
    engine::AddEngineStateSection();
    RegisterGameTypes();
    // Seeded after all registration, so any random draw made there cannot shift the sequence a
    // seed gives the run.
    engine::Random::InitState(options.seed);
}

void Bootstrap::RegisterEngineTypes() {
    engine::RegisterBaseTypes();
    engine::RegisterTweenSystem();
    engine::RegisterPhysicsTypes();
    engine::RegisterNavTypes();
    engine::RegisterAnimTypes();
    engine::RegisterAudioTypes();
    engine::RegisterRenderTypes();
    engine::RegisterUiTypes();
}

bool Bootstrap::LoadScene(const RunOptions& options, std::string& error) {
    // The project's layer names and collision pairs; content without the file keeps the defaults.
    const std::filesystem::path physicsSettings = engine::AssetDatabase::FileOf(kPhysicsSettings);
    // Settings go in before the scene, so its objects are created under the right layers and
    // collision pairs. A file that exists but fails to load stops the start, unlike a missing one.
    if (std::filesystem::exists(physicsSettings) && !engine::Physics::LoadSettings(physicsSettings, error)) {
        return false;
    }
    return engine::SceneManager::LoadSceneNow(options.scene, error);
}

} // namespace looplegion
