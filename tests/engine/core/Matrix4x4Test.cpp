/*
 * Compares matrices built by the factory methods with the same result worked out another way: by
 * quaternion and vector arithmetic, by a product of simpler matrices, or by known clip-space
 * corners. The transform tests share the constants below, while the projection and view tests set
 * up their own cameras. Points are mapped by column-vector multiplication, so in a product the
 * rightmost matrix acts first.
 */
#include "engine/core/Matrix4x4.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Mathf.h"

#include "tests/engine/core/MathPrinters.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

namespace {
const Vector3 kPosition(1, -2, 3);
// Three different non-zero angles, with an uneven scale beside them, make a wrong order of
// rotation or scaling change the result. With a single angle or a uniform scale some mistakes
// would cancel out.
const Quaternion kRotation = Quaternion::Euler(15, 40, -25);
const Vector3 kScale(2, 0.5f, 3);
const Vector3 kPoints[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-2, 3.5f, 7}};
} // namespace

TEST(Matrix4x4, TRSScalesThenRotatesThenTranslates) {
    const Matrix4x4 trs = Matrix4x4::TRS(kPosition, kRotation, kScale);
    for (const Vector3& p : kPoints) {
        SCOPED_TRACE(testing::PrintToString(p));
        // For p = (1, 0, 0) the scale gives (2, 0, 0), which is then rotated and finally moved by
        // (1, -2, 3). MultiplyVector below must leave out that last move, because a direction has
        // no position.
        const Vector3 expected = kPosition + kRotation * Vector3::Scale(kScale, p);
        EXPECT_EQ(trs.MultiplyPoint3x4(p), expected);
        EXPECT_EQ(trs.MultiplyPoint(p), expected);
        EXPECT_EQ(trs.MultiplyVector(p), kRotation * Vector3::Scale(kScale, p));
    }
    EXPECT_TRUE(trs ==
                Matrix4x4::Translate(kPosition) * Matrix4x4::Rotate(kRotation) * Matrix4x4::Scale(kScale));
    EXPECT_FLOAT_EQ(trs(0, 3), kPosition.x);
    EXPECT_FLOAT_EQ(trs(1, 3), kPosition.y);
    EXPECT_FLOAT_EQ(trs(2, 3), kPosition.z);
    EXPECT_FLOAT_EQ(trs(3, 3), 1.0f);
    EXPECT_EQ(trs.GetColumn(3), glm::vec4(kPosition.x, kPosition.y, kPosition.z, 1.0f));
}

TEST(Matrix4x4, InverseRoundTrips) {
    const Matrix4x4 trs = Matrix4x4::TRS(kPosition, kRotation, kScale);
    const Matrix4x4 inverse = trs.inverse();
    EXPECT_TRUE(inverse * trs == Matrix4x4::identity());
    for (const Vector3& p : kPoints) {
        SCOPED_TRACE(testing::PrintToString(p));
        EXPECT_EQ(inverse.MultiplyPoint3x4(trs.MultiplyPoint3x4(p)), p);
    }
    EXPECT_TRUE(trs.transpose().transpose() == trs);
    // A rotation has determinant 1 and a translation adds nothing, so only the scale is left: 2 *
    // 0.5 * 3 = 3.
    EXPECT_NEAR(trs.determinant(), kScale.x * kScale.y * kScale.z, 1e-4f);
}

TEST(Matrix4x4, ElementAccessIsRowThenColumn) {
    Matrix4x4 m;
    m(1, 3) = 7.0f;
    // The raw array is indexed column first, the reverse of the call operator, so element (1, 3)
    // is stored at m[3][1].
    EXPECT_FLOAT_EQ(m.m[3][1], 7.0f);
    m.SetColumn(0, glm::vec4(1, 2, 3, 4));
    EXPECT_FLOAT_EQ(m(2, 0), 3.0f);
    // Row 1 mixes three sources: 2 from the column just set, 1 and 0 from the identity that a
    // default matrix starts as, and 7 from the first write.
    EXPECT_EQ(m.GetRow(1), glm::vec4(2, 1, 0, 7));
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumOnPlusZIntoNdc) {
    const float nearPlane = 0.3f;
    const float farPlane = 100.0f;
    const Matrix4x4 projection = Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, nearPlane, farPlane);
    const Vector3 inside[] = {{0, 0, 1}, {0.5f, -0.3f, 2}, {-10, 5, 50}, {0, 0, 99}};
    for (const Vector3& p : inside) {
        SCOPED_TRACE(testing::PrintToString(p));
        const Vector3 ndc = projection.MultiplyPoint(p);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(ndc[axis], -1.0f);
            EXPECT_LE(ndc[axis], 1.0f);
        }
    }
    // The depth range is -1 at the near plane to 1 at the far plane, with the camera looking along
    // +Z.
    EXPECT_NEAR(projection.MultiplyPoint(Vector3(0, 0, nearPlane)).z, -1.0f, 1e-5f);
    EXPECT_NEAR(projection.MultiplyPoint(Vector3(0, 0, farPlane)).z, 1.0f, 1e-4f);
    // A point behind the camera ends with negative w, which clipping rejects.
    const glm::vec4 behind = projection.toGlm() * glm::vec4(0, 0, -5, 1);
    EXPECT_LT(behind.w, 0.0f);
    // Top of the frustum at 60 degrees vertical field of view.
    const float top = std::tan(30.0f * engine::Mathf::Deg2Rad) * 10.0f;
    // At depth 10 the half height is tan(30°) * 10, about 5.77, and that point must land on the
    // upper edge, y = 1.
    EXPECT_NEAR(projection.MultiplyPoint(Vector3(0, top, 10)).y, 1.0f, 1e-5f);
}

TEST(Matrix4x4, LookAtIsTheInverseOfTheCameraPose) {
    const Vector3 eye(3, 4, -5);
    const Vector3 target(0, 1, 2);
    const Matrix4x4 view = Matrix4x4::LookAt(eye, target, Vector3::up());
    const Matrix4x4 pose = Matrix4x4::TRS(eye, Quaternion::LookRotation(target - eye), Vector3::one());
    EXPECT_TRUE(view == pose.inverse());
    // The offset from eye to target is (-3, -3, 7), so the target must appear straight ahead at
    // depth sqrt(67), about 8.19.
    EXPECT_EQ(view.MultiplyPoint3x4(target), Vector3(0, 0, Vector3::Distance(eye, target)));
}

TEST(Matrix4x4, OrthoMapsTheBoxCornersToNdcCorners) {
    const Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -2, 2, 1, 11);
    EXPECT_EQ(ortho.MultiplyPoint(Vector3(-4, -2, 1)), Vector3(-1, -1, -1));
    EXPECT_EQ(ortho.MultiplyPoint(Vector3(4, 2, 11)), Vector3(1, 1, 1));
}
