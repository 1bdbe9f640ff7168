#pragma once

// GLSL 3.30 core sources of the scene renderer. Attribute locations are fixed here and in
// GLMeshCache / GLSceneRenderer.
namespace engine::shaders {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kLineVertex;
extern const char* const kLineFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

} // namespace engine::shaders
