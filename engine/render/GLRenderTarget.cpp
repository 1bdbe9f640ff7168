/*
 * Manages an off-screen framebuffer from creation to the copy onto framebuffer 0. Ensure comes
 * first and rebuilds only on a change, Bind directs drawing to the target, and BlitToScreen copies
 * the colour out, passing through a single-sample framebuffer when multisampled. A nonzero
 * framebuffer_ marks that GL objects exist; Ensure and Release both rely on it.
 */
#include "engine/render/GLRenderTarget.h"

namespace engine {

namespace {
GLuint MakeRenderbuffer(GLenum format, TargetSize size, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    if (samples > 1) {
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.width, size.height);
    }
    return buffer;
}
} // namespace

GLRenderTarget::~GLRenderTarget() {
    Release();
}

bool GLRenderTarget::Ensure(TargetSize size, int samples, std::string& error) {
    // 0 and 1 both mean no multisampling, so switching between them rebuilds nothing.
    samples = samples > 1 ? samples : 0;
    if (framebuffer_ != 0 && size == size_ && samples == samples_) {
        return true;
    }
    Release();
    size_ = size;
    samples_ = samples;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    color_ = MakeRenderbuffer(GL_RGBA8, size, samples);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    depthStencil_ = MakeRenderbuffer(GL_DEPTH24_STENCIL8, size, samples);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete && samples > 1) {
        glGenFramebuffers(1, &resolveFramebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
        // Colour alone is enough here, since the blits copy no depth or stencil.
        resolveColor_ = MakeRenderbuffer(GL_RGBA8, size, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
        complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        error = "the driver refused a " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                " off-screen target with " + std::to_string(samples) + " samples";
        // Zeroes framebuffer_ as well, so a later call with the same size tries again instead of
        // returning early.
        Release();
        return false;
    }
    return true;
}

void GLRenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.width, size_.height);
}

void GLRenderTarget::BlitToScreen(int width, int height) const {
    GLuint source = framebuffer_;
    // GL does not let a blit from a multisampled framebuffer scale, so the samples are resolved at
    // equal size first.
    if (resolveFramebuffer_ != 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
        glBlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, size_.width, size_.height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = resolveFramebuffer_;
    }
    // A 960x540 target on a 1920x1080 window is stretched with linear filtering; equal sizes copy
    // pixel for pixel.
    const bool scaled = size_.width != width || size_.height != height;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      scaled ? GL_LINEAR : GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GLRenderTarget::Release() {
    if (framebuffer_ == 0) {
        return; // nothing made, and maybe no context to ask
    }
    glDeleteFramebuffers(1, &framebuffer_);
    // GL ignores zero names, so the resolve objects need no check when there was no multisampling.
    glDeleteFramebuffers(1, &resolveFramebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depthStencil_);
    glDeleteRenderbuffers(1, &resolveColor_);
    // size_ and samples_ keep their old values; the zero framebuffer_ is what makes the next
    // Ensure rebuild.
    framebuffer_ = resolveFramebuffer_ = color_ = depthStencil_ = resolveColor_ = 0;
}

} // namespace engine
