#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Ray.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

void RegisterRenderTypes();

// A perspective camera looking along its transform's forward (+Z). Covers the whole screen.
// Screen points are in screen pixels with the origin at the bottom-left; their z is the depth in
// world units along the camera's forward. Viewport points are the same in 0..1. The maths work
// headless; only drawing needs a GPU.
class Camera : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first enabled camera tagged "MainCamera", else the first enabled camera (creation
    // order), else null.
    static Camera* main();
    // Enabled cameras in drawing order: ascending depth, then creation order.
    static std::vector<Camera*> allCameras();

    // Vertical field of view in degrees, clamped to [1, 179].
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    // World units; near > 0, far > near (bad values are corrected, keeping a valid frustum).
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance);
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance);
    const Color& backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    // Cameras with a higher depth draw later (on top).
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    LayerMask cullingMask() const { return cullingMask_; }
    void SetCullingMask(LayerMask mask) { cullingMask_ = mask; }

    // The screen's size (Screen::width/height).
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // World to view space (view space is left-handed, looking along +Z).
    Matrix4x4 worldToCameraMatrix() const;
    // View to OpenGL clip space.
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the screen point, away from the camera.
    Ray ScreenPointToRay(const Vector2& screen) const;
    Ray ViewportPointToRay(const Vector2& viewport) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend void RegisterRenderTypes();

    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    Color backgroundColor_{0.56f, 0.78f, 0.93f, 1.0f};
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    float depth_ = 0.0f;
    LayerMask cullingMask_ = LayerMask::Everything();
};

} // namespace engine
