/*
 * Turns each camera's render list into GL draw calls. RenderFrame picks the window or the
 * off-screen target, then has each camera's list built and hands it to DrawCamera, which groups
 * the meshes into batches, uploads their instance data in one go and runs the passes in a fixed
 * order. Batches point into the render list and index into one shared instance buffer, so neither
 * may change until that camera is finished. The passes hand GL state such as blending, depth
 * writes and culling to one another, so moving one means checking what the previous one leaves
 * set. Initialize must succeed before the first frame.
 */
#include "engine/render/GLSceneRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderListBuilder.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderSources.h"

namespace engine {

namespace {
constexpr GLuint kInstanceModel = 4; // four columns: 4..7
constexpr GLuint kInstanceColor = 8;
// 16 floats of model matrix and 4 of colour, 80 bytes in all; AppendInstance writes this layout
// and BindInstances reads it, so they must change together.
constexpr int kFloatsPerInstance = 20;
// Position 3, distance and across 2, width 1, colour 4, in the order DrawLines writes them.
constexpr int kFloatsPerLineVertex = 10;
// Position 3, texture coordinates 2, colour 4, in the order DrawParticles writes them.
constexpr int kFloatsPerBillboardVertex = 9;
// Shadows float this far above their plane so they win the depth test against the ground.
constexpr float kShadowLift = 0.01f;

// With a buffer bound, GL takes its pointer arguments as byte offsets into that buffer, hence the
// cast.
const void* ByteOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Takes stride and offset in floats and passes bytes on: the line colour, Attribute(3, 4, 10, 6),
// becomes a stride of 40 and an offset of 24. The call records the buffer bound to GL_ARRAY_BUFFER
// in the bound vertex array, so both must be bound first.
void Attribute(GLuint location, int components, int stride, int offsetFloats) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride * static_cast<int>(sizeof(float)),
                          ByteOffset(static_cast<size_t>(offsetFloats) * sizeof(float)));
}

// Copies the matrix as it lies in memory, so each run of four floats becomes one column attribute
// in the shader.
void AppendInstance(std::vector<float>& out, const MeshDraw& draw) {
    const float* model = &draw.model.m[0][0];
    out.insert(out.end(), model, model + 16);
    out.insert(out.end(), {draw.color.r, draw.color.g, draw.color.b, draw.color.a});
}

// Meshes and materials are compared by address. The shadow pass ignores materials, so casters that
// differ only in material can share a draw.
bool SameBatch(const MeshDraw& a, const MeshDraw& b, bool materialMatters) {
    return a.mesh == b.mesh && a.subMesh == b.subMesh && (!materialMatters || a.material == b.material);
}

// Projects points along the light onto the horizontal plane y = height.
Matrix4x4 ShadowProjection(const Vector3& light, float height) {
    Matrix4x4 s;
    s(0, 1) = -light.x / light.y;
    s(0, 3) = light.x * height / light.y;
    s(1, 1) = 0.0f;
    s(1, 3) = height;
    s(2, 1) = -light.z / light.y;
    s(2, 3) = light.z * height / light.y;
    return s;
}

// Whether the window's framebuffer (bound) stores what the off-screen target does, bit for bit.
bool WindowMatchesTarget() {
    auto bits = [](GLenum attachment, GLenum what) {
        GLint value = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, what, &value);
        return value;
    };
    // The GL_BACK_LEFT, GL_DEPTH and GL_STENCIL names used here are valid only for the default
    // framebuffer, so it has to be bound before the queries.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const bool matches = bits(GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE) == 8 &&
                         bits(GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE) == 8 &&
                         bits(GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE) == 8 &&
                         bits(GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE) == 24 &&
                         bits(GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE) == 8;
    // A refused query leaves its value at 0 and raises an error. An error still pending from
    // earlier calls gives false too, which merely costs the copy.
    return glGetError() == GL_NO_ERROR && matches;
}

// glBufferData copies the vector and replaces the whole store, so the caller may reuse the vector
// at once and draws already issued keep their old data. The buffer keeps its name, so vertex
// arrays that refer to it stay valid.
void Upload(GLuint buffer, const std::vector<float>& data) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STREAM_DRAW);
}
} // namespace

GLSceneRenderer::~GLSceneRenderer() {
    // The five objects are made together once the shaders have built, so this one name tells
    // whether there are any to delete. The context must still be current.
    if (instanceBuffer_ != 0) {
        glDeleteBuffers(1, &instanceBuffer_);
        glDeleteBuffers(1, &lineBuffer_);
        glDeleteBuffers(1, &particleBuffer_);
        glDeleteVertexArrays(1, &lineArray_);
        glDeleteVertexArrays(1, &particleArray_);
    }
}

bool GLSceneRenderer::IsSoftwareRenderer() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString gives null when there is no current context; that counts as not software.
    if (renderer == nullptr) {
        return false;
    }
    const std::string name(renderer);
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "SWR", "Software"}) {
        if (name.find(software) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool GLSceneRenderer::Initialize(int samples, std::string& error) {
    constexpr int kGpuSamples = 4;
    // Zero or more is taken as given; -1 becomes 0 on llvmpipe and 4 on a driver that matches none
    // of the software names.
    samples_ = samples >= 0 ? samples : (IsSoftwareRenderer() ? 0 : kGpuSamples);
    // Stops at the first program that fails, so the error is that program's log and no buffers
    // have been made yet.
    if (!meshProgram_.Build(shaders::kMeshVertex, shaders::kMeshFragment, error) ||
        !shadowProgram_.Build(shaders::kShadowVertex, shaders::kShadowFragment, error) ||
        !lineProgram_.Build(shaders::kLineVertex, shaders::kLineFragment, error) ||
        !particleProgram_.Build(shaders::kParticleVertex, shaders::kParticleFragment, error)) {
        return false;
    }
    windowMatchesTarget_ = WindowMatchesTarget();
    // epoxy reports the version as ten times the major plus the minor, so 42 is GL 4.2.
    baseInstance_ = epoxy_gl_version() >= 42 || epoxy_has_gl_extension("GL_ARB_base_instance");
    glGenBuffers(1, &instanceBuffer_);
    glGenBuffers(1, &lineBuffer_);
    glGenBuffers(1, &particleBuffer_);
    glGenVertexArrays(1, &lineArray_);
    // Each vertex array remembers the buffer bound while its attributes are set, so the draw
    // passes only need to bind the array. Instances get no array here, since their attributes are
    // added to each mesh's own array.
    glBindVertexArray(lineArray_);
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
    Attribute(0, 3, kFloatsPerLineVertex, 0);
    Attribute(1, 2, kFloatsPerLineVertex, 3);
    Attribute(2, 1, kFloatsPerLineVertex, 5);
    Attribute(3, 4, kFloatsPerLineVertex, 6);
    glGenVertexArrays(1, &particleArray_);
    glBindVertexArray(particleArray_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    Attribute(0, 3, kFloatsPerBillboardVertex, 0);
    Attribute(1, 2, kFloatsPerBillboardVertex, 3);
    Attribute(2, 4, kFloatsPerBillboardVertex, 5);
    glBindVertexArray(0);
    return true;
}

void GLSceneRenderer::RenderFrame(int drawableWidth, int drawableHeight) {
    stats_ = RenderStats{};
    meshes_.Prune();
    const std::vector<Camera*> cameras = Camera::allCameras();
    const TargetSize size = RenderSettings::ScaledTargetSize(drawableWidth, drawableHeight);
    // The cameras are part of the choice, so the path can change from one frame to the next.
    const bool straight = DrawsStraightToWindow(size, drawableWidth, drawableHeight, cameras);
    if (straight) {
        target_.Release();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, drawableWidth, drawableHeight);
    } else {
        std::string error;
        if (!target_.Ensure(size, samples_, error)) {
            // A second attempt without multisampling, pointless if the first already had none.
            // When both fail the frame is dropped and its stats stay at zero.
            if (samples_ == 0 || !target_.Ensure(size, 0, error)) {
                Log::Error("Cannot draw the scene: " + error);
                return;
            }
            Log::Warning(error + "; drawing without multisampling");
            // Kept for later frames, so the failing sample count is not tried again and drawing
            // straight to the window becomes possible.
            samples_ = 0;
        }
        target_.Bind();
    }
    // glClear obeys the scissor and the write masks, so whatever the interface left behind must be
    // undone before anything is cleared.
    glDisable(GL_SCISSOR_TEST);
    glFrontFace(GL_CW); // the engine winds front faces clockwise
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    // With no camera nothing else would clear the frame, and old or undefined pixels would show.
    if (cameras.empty()) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    for (const Camera* camera : cameras) {
        // list_ is refilled for each camera, and the batches made from it hold pointers into it,
        // so a camera has to be drawn before the next list is built.
        RenderListBuilder::Build(*camera, list_);
        DrawCamera(list_);
        ++stats_.cameras;
    }
    // Puts back the state that the interface and the final copy should not inherit from the scene,
    // including the usual counter-clockwise front faces.
    glBindVertexArray(0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glFrontFace(GL_CCW);
    if (!straight) {
        target_.BlitToScreen(drawableWidth, drawableHeight);
        // The scene may have been drawn at another size, so the viewport goes back to the window's
        // for whatever is drawn next.
        glViewport(0, 0, drawableWidth, drawableHeight);
    }
}

bool GLSceneRenderer::DrawsStraightToWindow(TargetSize size, int drawableWidth, int drawableHeight,
                                            const std::vector<Camera*>& cameras) const {
    // A full-screen copy is a whole extra pass on a software renderer. The window's buffers do
    // not keep the last frame, so the first camera must paint every pixel.
    return windowMatchesTarget_ && samples_ == 0 && size.width == drawableWidth &&
           size.height == drawableHeight &&
           (cameras.empty() || cameras.front()->clearFlags() == CameraClearFlags::SolidColor);
}

// The program must already be in use, since the setters write to the current one. The product
// applies the view first, then the projection.
void GLSceneRenderer::SetFrameUniforms(GLShaderProgram& program, const RenderList& list) const {
    program.Set("uViewProjection", list.projection * list.view);
    program.Set("uView", list.view);
    program.Set("uFog", list.lighting.fog);
    program.SetRgb("uFogColor", list.lighting.fogColor);
    program.Set("uFogRange", Vector2(list.lighting.fogStart, list.lighting.fogEnd));
}

void GLSceneRenderer::DrawCamera(const RenderList& list) {
    // A solid colour clears colour, depth and stencil; Nothing clears none of them, so the camera
    // draws over the previous one and is tested against its depth; other flags keep the colour but
    // reset depth and stencil.
    GLbitfield clear = 0;
    if (list.clearFlags == CameraClearFlags::SolidColor) {
        glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1.0f);
        clear = GL_COLOR_BUFFER_BIT;
    }
    if (list.clearFlags != CameraClearFlags::Nothing) {
        clear |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    if (clear != 0) {
        // With depth writes off, glClear would leave the depth buffer untouched.
        glDepthMask(GL_TRUE);
        glClear(clear);
    }
    // One upload serves the opaque, shadow and transparent passes; their batches differ only in
    // where they start in the buffer.
    BuildBatches(list);
    Upload(instanceBuffer_, instances_);

    const RenderLighting& lighting = list.lighting;
    meshProgram_.Use();
    boundMaterial_ = nullptr; // the other passes and the interface change textures and culling
    SetFrameUniforms(meshProgram_, list);
    meshProgram_.Set("uCameraPosition", list.cameraPosition);
    meshProgram_.SetRgb("uAmbientSky", lighting.ambientSky);
    meshProgram_.SetRgb("uAmbientEquator", lighting.ambientEquator);
    meshProgram_.SetRgb("uAmbientGround", lighting.ambientGround);
    // sunDirection points the way the light travels, so it is negated to point towards the sun.
    meshProgram_.Set("uToSun", -lighting.sunDirection);
    // Uniforms keep their values between cameras, so without a sun black is written rather than
    // leaving an earlier sun in place.
    meshProgram_.SetRgb("uSunColor", lighting.hasSun ? lighting.sunColor : Color::black());
    meshProgram_.Set("uTexture", 0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glCullFace(GL_BACK);
    for (const Batch& batch : opaqueBatches_) {
        DrawMeshBatch(batch, false);
    }
    // Shadows come after the opaque meshes so that they are tested against finished depth and
    // darken colours already there, and before the transparent ones, which blend over them.
    DrawShadows(list);

    meshProgram_.Use();
    // DrawShadows turns culling on. If the next material were taken as still bound, a double-sided
    // one would keep its back faces culled.
    boundMaterial_ = nullptr;
    glEnable(GL_BLEND);
    // The separate alpha factors keep an opaque target opaque: a source alpha of 0.5 over 1 gives
    // 0.5 + 1 * 0.5 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still hidden by opaque ones but write no depth, so they cannot hide
    // what is blended after them. Lines and particles rely on this and on the blending set above.
    glDepthMask(GL_FALSE);
    for (const Batch& batch : transparentBatches_) {
        DrawMeshBatch(batch, false);
    }
    // UseMaterial may have left culling on, and lines and billboards have to show whichever way
    // they wind.
    glDisable(GL_CULL_FACE);
    DrawLines(list);
    DrawParticles(list);
    glDepthMask(GL_TRUE);
}

// Numbers the instances straight through all three lists. Opaque draws A, A, B and one transparent
// T give {A, 0, 2}, {B, 2, 1} and {T, 3, 1}, and the shadow batches start at 4. A visible mesh
// that also casts a shadow is therefore stored twice.
void GLSceneRenderer::BuildBatches(const RenderList& list) {
    instances_.clear();
    opaqueBatches_.clear();
    transparentBatches_.clear();
    shadowBatches_.clear();
    shadowCasters_.clear();
    int count = 0;
    auto add = [&](std::vector<Batch>& batches, const MeshDraw& draw, bool merge, bool materialMatters) {
        // Only the latest batch can grow, so equal draws merge only when they are neighbours in
        // the list.
        if (merge && !batches.empty() && SameBatch(*batches.back().first, draw, materialMatters)) {
            ++batches.back().instanceCount;
        } else {
            batches.push_back({&draw, count, 1});
        }
        // Must go with the count below: instance n starts at float 20 * n of instances_.
        AppendInstance(instances_, draw);
        ++count;
    };
    for (const MeshDraw& draw : list.opaque) {
        if (draw.visible) {
            add(opaqueBatches_, draw, true, true);
        }
        // Tested apart from visible, so a mesh the camera does not draw can still cast a shadow
        // into view.
        if (draw.castsShadow) {
            shadowCasters_.push_back(&draw);
        }
    }
    for (const MeshDraw& draw : list.transparent) {
        if (draw.visible) {
            // Never merged, so each transparent draw stays a call of its own in the list's order.
            add(transparentBatches_, draw, false, true);
        }
        if (draw.castsShadow) {
            shadowCasters_.push_back(&draw);
        }
    }
    // Brings equal meshes and submeshes together so they merge. Sorting by serial rather than
    // address keeps the order independent of memory layout, and order settles ties.
    std::sort(shadowCasters_.begin(), shadowCasters_.end(), [](const MeshDraw* a, const MeshDraw* b) {
        if (a->mesh != b->mesh) {
            return a->mesh->serial() < b->mesh->serial();
        }
        return a->subMesh != b->subMesh ? a->subMesh < b->subMesh : a->order < b->order;
    });
    for (const MeshDraw* draw : shadowCasters_) {
        add(shadowBatches_, *draw, true, false);
    }
}

void GLSceneRenderer::BindInstances(int firstInstance) const {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Instance 3 starts at byte 240, so its third matrix column is at 240 + 32 = 272 and its
    // colour at 240 + 64 = 304.
    const size_t base = static_cast<size_t>(firstInstance) * kFloatsPerInstance * sizeof(float);
    const GLsizei stride = kFloatsPerInstance * sizeof(float);
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(kInstanceModel + column);
        glVertexAttribPointer(kInstanceModel + column, 4, GL_FLOAT, GL_FALSE, stride,
                              ByteOffset(base + column * 4 * sizeof(float)));
        // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
        glVertexAttribDivisor(kInstanceModel + column, 1);
    }
    glEnableVertexAttribArray(kInstanceColor);
    glVertexAttribPointer(kInstanceColor, 4, GL_FLOAT, GL_FALSE, stride,
                          ByteOffset(base + 16 * sizeof(float)));
    glVertexAttribDivisor(kInstanceColor, 1);
}

void GLSceneRenderer::UseMaterial(const Material& material, bool hasUV) {
    // hasUV belongs to the mesh, not the material, so a change in either means setting up again.
    if (boundMaterial_ == &material && boundHasUV_ == hasUV) {
        return;
    }
    boundMaterial_ = &material;
    boundHasUV_ = hasUV;
    meshProgram_.Set("uLit", !material.unlit());
    GLuint texture = material.texture().empty() ? 0 : textures_.Get(material.texture());
    // Without a texture the previous one stays bound, and this flag tells the shader to do without
    // it.
    meshProgram_.Set("uHasTexture", texture != 0);
    if (texture != 0) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    meshProgram_.Set("uTextureScale", material.textureScale());
    meshProgram_.Set("uHasUV", hasUV);
    if (material.doubleSided()) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
}

void GLSceneRenderer::DrawMeshBatch(const Batch& batch, bool shadowPass) {
    const Mesh& mesh = *batch.first->mesh;
    const SubMesh part = mesh.subMesh(batch.first->subMesh);
    // Leaves before binding or counting, so an empty part costs no draw call.
    if (part.indexCount == 0) {
        return;
    }
    // Has to come before BindInstances, which writes into whichever vertex array is bound.
    GLMeshCache::Entry& entry = meshes_.Bind(mesh);
    if (!shadowPass) {
        // Skipped for shadows, which keep the culling and program set up by DrawShadows.
        UseMaterial(*batch.first->material, entry.hasUV);
    }
    const auto count = static_cast<GLsizei>(part.indexCount);
    // Indices are 32-bit, so an indexStart of 36 is byte 144.
    const void* first = ByteOffset(part.indexStart * sizeof(uint32_t));
    if (baseInstance_) {
        if (!entry.instancesAttached) {
            // Pointing at instance 0 once is enough: later uploads keep the buffer's name, and the
            // base instance of each draw supplies the offset.
            BindInstances(0);
            entry.instancesAttached = true;
        }
        glDrawElementsInstancedBaseInstance(GL_TRIANGLES, count, GL_UNSIGNED_INT, first, batch.instanceCount,
                                            static_cast<GLuint>(batch.instanceStart));
    } else {
        // Without a base instance the pointers themselves must move to the batch's first instance
        // before each draw.
        BindInstances(batch.instanceStart);
        glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, first, batch.instanceCount);
    }
    ++stats_.drawCalls;
    // 36 indices drawn for 5 instances count as 12 * 5 = 60 triangles.
    stats_.triangles += static_cast<long long>(part.indexCount / 3) * batch.instanceCount;
    (shadowPass ? stats_.shadowInstances : stats_.meshInstances) += batch.instanceCount;
}

void GLSceneRenderer::DrawShadows(const RenderList& list) {
    if (shadowBatches_.empty()) {
        return;
    }
    const RenderLighting& lighting = list.lighting;
    shadowProgram_.Use();
    SetFrameUniforms(shadowProgram_, list);
    shadowProgram_.Set("uShadow",
                       ShadowProjection(lighting.sunDirection, lighting.shadowPlaneHeight + kShadowLift));
    shadowProgram_.Set("uShadowStrength", lighting.shadowStrength);
    // Each pixel darkens once however many shadows overlap it.
    glEnable(GL_STENCIL_TEST);
    // The first shadow fragment to pass at a pixel raises its 0 to 1, and later ones fail the
    // test. Fragments that fail the depth test leave the 0 alone.
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glEnable(GL_BLEND);
    // Darkens the colour only; the target's alpha stays as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    // Flattened along the light, the faces turned to the light cover the whole shadow and keep
    // their winding seen from above; the faces turned away come out mirrored and can go.
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the flat shadows slightly nearer in depth, on top of kShadowLift, which alone can be
    // lost to depth precision far from the camera.
    glPolygonOffset(-1.0f, -1.0f);
    for (const Batch& batch : shadowBatches_) {
        DrawMeshBatch(batch, true);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void GLSceneRenderer::DrawLines(const RenderList& list) {
    if (list.lines.empty()) {
        return;
    }
    scratch_.clear();
    // All lines share one upload; each draw below then picks its own vertex range.
    scratch_.reserve(list.lineVertices.size() * kFloatsPerLineVertex);
    for (const LineVertex& v : list.lineVertices) {
        scratch_.insert(scratch_.end(), {v.position.x, v.position.y, v.position.z, v.distance, v.across,
                                         v.width, v.color.r, v.color.g, v.color.b, v.color.a});
    }
    glBindVertexArray(lineArray_);
    Upload(lineBuffer_, scratch_);
    lineProgram_.Use();
    SetFrameUniforms(lineProgram_, list);
    lineProgram_.Set("uTexture", 0);
    for (const LineDraw& line : list.lines) {
        const GLuint texture = line.material->texture().empty() ? 0 : textures_.Get(line.material->texture());
        if (texture != 0) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, texture);
        }
        lineProgram_.Set("uHasTexture", texture != 0);
        lineProgram_.Set("uTextureScale", line.material->textureScale());
        lineProgram_.Set("uTint", line.color);
        // The enum goes to the shader as a plain number, so reordering its values changes what the
        // shader receives.
        lineProgram_.Set("uPattern", static_cast<int>(line.pattern));
        lineProgram_.Set("uPatternLength", line.patternLength);
        lineProgram_.Set("uPatternFill", line.patternFill);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(line.firstVertex),
                     static_cast<GLsizei>(line.vertexCount));
        ++stats_.drawCalls;
        stats_.triangles += line.vertexCount / 3;
    }
}

void GLSceneRenderer::DrawParticles(const RenderList& list) {
    if (list.particleVertices.empty()) {
        return;
    }
    // Reusing the scratch vector is fine here because the upload in DrawLines has already copied
    // its contents.
    scratch_.clear();
    scratch_.reserve(list.particleVertices.size() * kFloatsPerBillboardVertex);
    for (const BillboardVertex& v : list.particleVertices) {
        scratch_.insert(scratch_.end(), {v.position.x, v.position.y, v.position.z, v.uv.x, v.uv.y, v.color.r,
                                         v.color.g, v.color.b, v.color.a});
    }
    glBindVertexArray(particleArray_);
    Upload(particleBuffer_, scratch_);
    particleProgram_.Use();
    SetFrameUniforms(particleProgram_, list);
    // All particles go in one call and blend in the order of the list.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(list.particleVertices.size()));
    ++stats_.drawCalls;
    stats_.triangles += static_cast<long long>(list.particleVertices.size() / 3);
}

} // namespace engine
