#pragma once

#include <string>

#include <epoxy/gl.h>

#include "engine/render/RenderSettings.h"

namespace engine {

// The off-screen framebuffer the 3D scene is drawn into (at the render scale, optionally
// multisampled), then resolved and stretched onto the window. Needs a current GL context; owns
// the GL objects.
class GLRenderTarget {
public:
    GLRenderTarget() = default;
    ~GLRenderTarget();
    GLRenderTarget(const GLRenderTarget&) = delete;
    GLRenderTarget& operator=(const GLRenderTarget&) = delete;

    // (Re)creates the buffers when the size or sample count changed; false with `error` when the
    // driver refuses them.
    bool Ensure(TargetSize size, int samples, std::string& error);
    // Binds the target for drawing and sets the viewport to it.
    void Bind() const;
    // Resolves and copies the picture onto the window's framebuffer (filtered when scaled).
    void BlitToScreen(int width, int height) const;
    TargetSize size() const { return size_; }
    // Frees the buffers (while the scene is drawn straight onto the window).
    void Release();

private:

    TargetSize size_{0, 0};
    int samples_ = 0;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depthStencil_ = 0;
    // With multisampling: the single-sample copy the scaled blit reads from.
    GLuint resolveFramebuffer_ = 0;
    GLuint resolveColor_ = 0;
};

} // namespace engine
