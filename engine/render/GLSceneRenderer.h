#pragma once

#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "engine/render/Camera.h"

#include "engine/render/GLMeshCache.h"
#include "engine/render/GLRenderTarget.h"
#include "engine/render/GLShaderProgram.h"
#include "engine/render/GLTextureCache.h"
#include "engine/render/RenderList.h"

namespace engine {

// What the last frame cost the GPU side, for benchmarks and the inspector.
struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int meshInstances = 0;
    int shadowInstances = 0;
    long long triangles = 0;
};

// Draws every enabled camera's RenderList with OpenGL 3.3: opaque meshes batched by instancing,
// planar shadows, transparent meshes far to near, lines, then particles; all into the off-screen
// target at the render scale, which is then put on the window. Needs a current GL context.
class GLSceneRenderer {
public:
    GLSceneRenderer() = default;
    ~GLSceneRenderer();
    GLSceneRenderer(const GLSceneRenderer&) = delete;
    GLSceneRenderer& operator=(const GLSceneRenderer&) = delete;

    // Compiles the shaders and makes the buffers; false with `error` on failure. Negative samples
    // choose by the driver: 4, or none on a software renderer.
    bool Initialize(int samples, std::string& error);
    // Whether the current context draws on the CPU (llvmpipe, softpipe and the like).
    static bool IsSoftwareRenderer();
    // Draws the frame onto the window's framebuffer (drawable pixels), leaving it bound.
    void RenderFrame(int drawableWidth, int drawableHeight);
    const RenderStats& stats() const { return stats_; }

private:
    struct Batch {
        const MeshDraw* first = nullptr;
        int instanceStart = 0;
        int instanceCount = 0;
    };
    void DrawCamera(const RenderList& list);
    void SetFrameUniforms(GLShaderProgram& program, const RenderList& list) const;
    void BuildBatches(const RenderList& list);
    void DrawMeshBatch(const Batch& batch, bool shadowPass);
    void UseMaterial(const Material& material, bool hasUV);
    void DrawShadows(const RenderList& list);
    void DrawLines(const RenderList& list);
    void DrawParticles(const RenderList& list);
    void BindInstances(int firstInstance) const;
    bool DrawsStraightToWindow(TargetSize size, int drawableWidth, int drawableHeight,
                               const std::vector<Camera*>& cameras) const;

    GLShaderProgram meshProgram_;
    GLShaderProgram shadowProgram_;
    GLShaderProgram lineProgram_;
    GLShaderProgram particleProgram_;
    GLMeshCache meshes_;
    GLTextureCache textures_;
    GLRenderTarget target_;
    int samples_ = 0;
    // The window's own buffers match the off-screen target's formats (8-bit colour, 24-bit depth,
    // 8-bit stencil), so at full scale without multisampling the scene can skip the copy.
    bool windowMatchesTarget_ = false;
    // Draws can start at any instance of the buffer (GL 4.2 or its extension), so each mesh's
    // vertex array points at the instances once instead of before every draw.
    bool baseInstance_ = false;
    // What the mesh program was last set to, so batches of one material change nothing.
    const Material* boundMaterial_ = nullptr;
    bool boundHasUV_ = false;
    GLuint instanceBuffer_ = 0;
    GLuint lineArray_ = 0;
    GLuint lineBuffer_ = 0;
    GLuint particleArray_ = 0;
    GLuint particleBuffer_ = 0;

    RenderList list_;
    std::vector<float> instances_;
    std::vector<Batch> opaqueBatches_;
    std::vector<Batch> transparentBatches_;
    std::vector<Batch> shadowBatches_;
    std::vector<const MeshDraw*> shadowCasters_;
    std::vector<float> scratch_;
    RenderStats stats_;
};

} // namespace engine
