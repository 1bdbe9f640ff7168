/*
 * Checks the camera's conversions between world, screen and viewport, its picking rays, how the
 * main camera is chosen, and the limits on its lens settings. The expected pixels rest on a screen
 * of 540 by 960 unless a test sets another size. Depth travels in the z of screen and viewport
 * points as a distance along the camera's forward axis, which is what makes the conversions
 * reversible.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <vector>

#include "engine/core/Mathf.h"

#include "tests/engine/render/RenderFixture.h"

namespace render_tests {
namespace {

using engine::Camera;
using engine::Screen;
using engine::Vector2;
using engine::Vector3;

class CameraTest : public RenderFixture {};

TEST_F(CameraTest, WorldToScreenAndBackRoundTrips) {
    // A high three-quarter view, like the game's.
    Camera* camera = MakeCamera("Camera", {2.0f, 15.0f, -10.0f}, {54.0f, -20.0f, 0.0f});
    // The points lie at different depths and off the axis, so an error in either the perspective
    // division or the rotation would show.
    const Vector3 points[] = {{0, 0, 0}, {3.5f, 0.0f, 4.0f}, {-4.0f, 1.5f, -2.0f}, {1.0f, 8.0f, 6.0f}};
    for (const Vector3& world : points) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        ExpectNear(world, camera->ScreenToWorldPoint(screen), 1e-3f);
        const Vector3 viewport = camera->WorldToViewportPoint(world);
        ExpectNear(world, camera->ViewportToWorldPoint(viewport), 1e-3f);
    }
}

TEST_F(CameraTest, ScreenPointsArePixelsFromTheBottomLeftWithDepthAlongForward) {
    Camera* camera = MakeCamera("Camera", {0, 0, -10.0f}, {0, 0, 0});
    // The origin lies straight ahead of the camera, so it lands on the centre of the screen, 270
    // by 480, at a depth of 10.
    ExpectNear({270.0f, 480.0f, 10.0f}, camera->WorldToScreenPoint({0, 0, 0}), 1e-3f);
    // Up and right in the world are up and right on screen.
    const Vector3 upRight = camera->WorldToScreenPoint({1.0f, 1.0f, 0.0f});
    EXPECT_GT(upRight.x, 270.0f);
    EXPECT_GT(upRight.y, 480.0f);
    // The top edge of the view at depth d is d * tan(fov / 2) above the axis.
    const float top = 10.0f * std::tan(engine::Mathf::Deg2Rad * camera->fieldOfView() * 0.5f);
    // A point on the top edge of the view maps to the full screen height.
    EXPECT_NEAR(960.0f, camera->WorldToScreenPoint({0.0f, top, 0.0f}).y, 1e-2f);
    // Points behind the camera come out with a negative depth.
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -20.0f}).z, 0.0f);
}

TEST_F(CameraTest, FollowsTheScreenSize) {
    Camera* camera = MakeCamera("Camera", {0, 0, -10.0f}, {0, 0, 0});
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(1080, camera->pixelWidth());
    ExpectNear({540.0f, 960.0f, 10.0f}, camera->WorldToScreenPoint({0, 0, 0}), 1e-3f);
    // 270 / 1080 is 0.25 and 960 / 1920 is 0.5; the depth passes through unscaled.
    ExpectNear({0.25f, 0.5f, 3.0f}, camera->ScreenToViewportPoint({270.0f, 960.0f, 3.0f}), 1e-6f);
}

TEST_F(CameraTest, ScreenRayStartsOnTheNearPlaneAndPassesThroughThePoint) {
    Camera* camera = MakeCamera("Camera", {1.0f, 12.0f, -8.0f}, {50.0f, 10.0f, 0.0f});
    const Vector2 pixel{400.0f, 200.0f};
    const engine::Ray ray = camera->ScreenPointToRay(pixel);
    EXPECT_NEAR(1.0f, ray.direction.magnitude(), 1e-5f);
    // The depth of the ray's origin equals the near distance, so the ray starts on the near plane
    // and not at the camera's position.
    EXPECT_NEAR(camera->nearClipPlane(), camera->WorldToScreenPoint(ray.origin).z, 1e-4f);
    const Vector3 far = camera->ScreenToWorldPoint({pixel.x, pixel.y, 25.0f});
    // The depth of 25 is measured along forward, while a ray's parameter is measured along its own
    // slanted direction from the near plane. The distance between the two points is therefore used
    // instead of 25.
    const Vector3 onRay = ray.GetPoint(Vector3::Distance(ray.origin, far));
    ExpectNear(far, onRay, 1e-3f);
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndSkipsDisabledOnes) {
    EXPECT_EQ(nullptr, Camera::main());
    Camera* first = MakeCamera("First", {}, {});
    Camera* tagged = MakeCamera("Tagged", {}, {});
    // With no tag on either, the camera made first is chosen.
    EXPECT_EQ(first, Camera::main());
    tagged->gameObject()->SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(tagged, Camera::main());
    tagged->SetEnabled(false);
    EXPECT_EQ(first, Camera::main());
    // Turning off the object hides a camera just as disabling the component does.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(nullptr, Camera::main());
}

TEST_F(CameraTest, AllCamerasComeInDepthOrder) {
    Camera* overlay = MakeCamera("Overlay", {}, {});
    overlay->SetDepth(5.0f);
    Camera* world = MakeCamera("World", {}, {});
    Camera* alsoWorld = MakeCamera("AlsoWorld", {}, {});
    // The two cameras left at the default depth keep the order in which they were made, and the
    // overlay moves behind them although it was made first.
    EXPECT_EQ((std::vector<Camera*>{world, alsoWorld, overlay}), Camera::allCameras());
}

TEST_F(CameraTest, SettersKeepAValidFrustum) {
    Camera* camera = MakeCamera("Camera", {}, {});
    camera->SetFieldOfView(500.0f);
    // The angle is clamped below 180 degrees, where the tangent of its half would have no finite
    // value.
    EXPECT_EQ(179.0f, camera->fieldOfView());
    camera->SetNearClipPlane(-1.0f);
    EXPECT_GT(camera->nearClipPlane(), 0.0f);
    // Equal planes would leave a depth range of zero, which the projection divides by, so the far
    // plane must end up beyond the near one.
    camera->SetFarClipPlane(camera->nearClipPlane());
    EXPECT_GT(camera->farClipPlane(), camera->nearClipPlane());
}

} // namespace
} // namespace render_tests
