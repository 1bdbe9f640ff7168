/*
 * Keeps the registry of enabled cameras and converts points between world, viewport and screen
 * space. OnEnable and OnDisable maintain the list, while lookups sort a copy of it. A world point
 * goes through the view matrix and the projection to viewport coordinates, then scales by the
 * screen size to pixels; the reverse path undoes these steps, and rays are built from it. Along
 * the way z carries the view depth, not a clip-space depth.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
constexpr float kMinNear = 0.01f;
constexpr float kMinDepthRange = 0.01f;

// Enabled cameras in the order they were enabled; lookups sort by creation order.
std::vector<Camera*>& enabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Sorting by serial makes lookups independent of the order in which cameras were enabled or
// re-enabled.
std::vector<Camera*> byCreation() {
    std::vector<Camera*> cameras = enabledCameras();
    std::sort(cameras.begin(), cameras.end(),
              [](const Camera* a, const Camera* b) { return a->serial() < b->serial(); });
    return cameras;
}
} // namespace

Camera* Camera::main() {
    const std::vector<Camera*> cameras = byCreation();
    for (Camera* camera : cameras) {
        if (camera->CompareTag(kMainCameraTag)) {
            return camera;
        }
    }
    return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras = byCreation();
    // The sort must be stable: cameras of equal depth keep the creation order from byCreation.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return cameras;
}

void Camera::SetFieldOfView(float degrees) {
    fieldOfView_ = std::clamp(degrees, 1.0f, 179.0f);
}

void Camera::SetNearClipPlane(float distance) {
    nearClipPlane_ = std::max(distance, kMinNear);
    // Far gives way to near: raising near to 2000 with far at 1000 moves far to 2000.01. Lowering
    // near later does not bring far back.
    farClipPlane_ = std::max(farClipPlane_, nearClipPlane_ + kMinDepthRange);
}

void Camera::SetFarClipPlane(float distance) {
    // Near stays put here: with near at 0.3, a request for 0.1 gives 0.31.
    farClipPlane_ = std::max(distance, nearClipPlane_ + kMinDepthRange);
}

int Camera::pixelWidth() const {
    return Screen::width();
}

int Camera::pixelHeight() const {
    return Screen::height();
}

float Camera::aspect() const {
    // Cast before dividing, or 1920 by 1080 would give 1 instead of about 1.78.
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Unit scale replaces the transform's own, so scaling the camera's object does not distort the
    // view. ViewportToWorldPoint likewise uses only position and rotation.
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    // Values written by the loader bypass the setters, so keep the frustum valid here too.
    const float fov = std::clamp(fieldOfView_, 1.0f, 179.0f);
    const float nearPlane = std::max(nearClipPlane_, kMinNear);
    const float farPlane = std::max(farClipPlane_, nearPlane + kMinDepthRange);
    return Matrix4x4::Perspective(fov, aspect(), nearPlane, farPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    const Matrix4x4 projection = projectionMatrix();
    // Perspective divide by the view depth (w == z for this projection); a point on the camera's
    // plane has no projection, so it maps to the centre.
    if (view.z == 0.0f) {
        return {0.5f, 0.5f, 0.0f};
    }
    // With a 90-degree field of view projection(1, 1) is 1, so view y 5 at depth 10 gives 0.5 and
    // then viewport y 0.75. A point behind the camera comes out mirrored with a negative z, so
    // check z before using x and y.
    const float ndcX = projection(0, 0) * view.x / view.z;
    const float ndcY = projection(1, 1) * view.y / view.z;
    return {ndcX * 0.5f + 0.5f, ndcY * 0.5f + 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Matrix4x4 projection = projectionMatrix();
    const float ndcX = viewport.x * 2.0f - 1.0f;
    const float ndcY = viewport.y * 2.0f - 1.0f;
    // Multiplying by the depth undoes the perspective divide; at depth 0 the result is the
    // camera's own position.
    const Vector3 view{ndcX * viewport.z / projection(0, 0), ndcY * viewport.z / projection(1, 1),
                       viewport.z};
    return transform()->position() + transform()->rotation() * view;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()),
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
            viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector2& viewport) const {
    // The same clamp as in projectionMatrix, since a loaded value can lie below the minimum.
    const float nearPlane = std::max(nearClipPlane_, kMinNear);
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearPlane});
    const Vector3 through = ViewportToWorldPoint({viewport.x, viewport.y, 1.0f});
    // The direction is measured from the camera's position, not from origin: with near at 1,
    // origin and through coincide and would give no direction.
    return Ray{origin, (through - transform()->position()).normalized()};
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    // The z passed here is dropped; ViewportPointToRay picks its own depths.
    const Vector3 viewport = ScreenToViewportPoint({screen.x, screen.y, 0.0f});
    return ViewportPointToRay({viewport.x, viewport.y});
}

void Camera::OnEnable() {
    enabledCameras().push_back(this);
}

void Camera::OnDisable() {
    auto& cameras = enabledCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

} // namespace engine
