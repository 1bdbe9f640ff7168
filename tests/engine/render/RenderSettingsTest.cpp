/*
 * Checks the static render settings and the objects that write to them: the render scale and the
 * target size it gives, the choice of sun, a pipeline asset and an environment component. The
 * settings are shared by the whole process, so the tests rely on the fixture's reset to start from
 * defaults.
 */
#include "engine/render/RenderSettings.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/LoadContext.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/render/Light.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/RenderPipelineAsset.h"

#include "tests/engine/render/RenderFixture.h"

namespace render_tests {
namespace {

using engine::RenderSettings;
using engine::TargetSize;

class RenderSettingsTest : public RenderFixture {};

TEST_F(RenderSettingsTest, RenderScaleSetsTheOffScreenTargetSize) {
    struct Case {
        int width;
        int height;
        float scale;
        TargetSize expected;
    };
    // The size is each side times the clamped scale, rounded: 541 * 0.5 = 270.5 gives 271, and 3 *
    // 0.1 = 0.3 rounds to 0 and is raised to 1. The clamped rows put the limits at 0.1 (540 to 54)
    // and 2 (540 to 1080). NaN counts as full scale.
    const Case cases[] = {
        {540, 960, 1.0f, {540, 960}},
        {540, 960, 0.5f, {270, 480}},
        {1080, 1920, 0.6f, {648, 1152}},
        {1080, 1920, 0.8f, {864, 1536}},
        {541, 961, 0.5f, {271, 481}},   // halves round away from zero
        {3, 3, 0.1f, {1, 1}},           // never below one pixel
        {540, 960, 0.01f, {54, 96}},    // clamped up to the minimum scale
        {540, 960, 5.0f, {1080, 1920}}, // clamped down to the maximum
        {540, 960, std::numeric_limits<float>::quiet_NaN(), {540, 960}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, RenderSettings::ScaledTargetSize(c.width, c.height, c.scale))
            << c.width << "x" << c.height << " at " << c.scale;
    }
}

TEST_F(RenderSettingsTest, TheCurrentRenderScaleDrivesTheTarget) {
    RenderSettings::SetRenderScale(0.5f);
    // Without a scale argument the stored one applies: 1080 * 0.5 = 540 and 1920 * 0.5 = 960.
    EXPECT_EQ((TargetSize{540, 960}), RenderSettings::ScaledTargetSize(1080, 1920));
    RenderSettings::SetRenderScale(-3.0f);
    EXPECT_EQ(RenderSettings::kMinRenderScale, RenderSettings::renderScale());
}

TEST_F(RenderSettingsTest, APipelineAssetWritesItsScaleThrough) {
    engine::RenderPipelineAsset asset;
    // Setting the scale on the asset reaches the static settings at once, with no separate apply
    // step.
    asset.SetRenderScale(0.6f);
    EXPECT_FLOAT_EQ(0.6f, RenderSettings::renderScale());
    asset.SetRenderScale(9.0f);
    // The asset's own getter also reports the clamped value, not the 9 that was passed in.
    EXPECT_FLOAT_EQ(RenderSettings::kMaxRenderScale, asset.renderScale());
}

TEST_F(RenderSettingsTest, TheSunIsTheChosenLightWhileEnabledElseTheFirst) {
    EXPECT_EQ(nullptr, RenderSettings::sun());
    auto* first = engine::GameObject::Create("First")->AddComponent<engine::Light>();
    auto* second = engine::GameObject::Create("Second")->AddComponent<engine::Light>();
    EXPECT_EQ(first, RenderSettings::sun());
    RenderSettings::SetSun(second);
    EXPECT_EQ(second, RenderSettings::sun());
    // Switching the chosen light off is enough to fall back to the first one; no further SetSun
    // call is needed.
    second->SetEnabled(false);
    EXPECT_EQ(first, RenderSettings::sun());
}

TEST_F(RenderSettingsTest, AnEnvironmentComponentAppliesItsFieldsWhenEnabled) {
    engine::GameObject* object = engine::GameObject::Create("Environment");
    // The object is inactive before the component is added, so enabling waits until the fields are
    // filled in. Added to an active object, the component would be enabled with its defaults.
    object->SetActive(false);
    auto* environment = object->AddComponent<engine::RenderEnvironment>();
    const engine::TypeInfo* type = engine::TypeRegistry::Of<engine::RenderEnvironment>();
    ASSERT_NE(nullptr, type);
    engine::LoadContext context("test");
    type->FindField("fog")->read(static_cast<engine::Object*>(environment), true, context);
    type->FindField("fogEndDistance")->read(static_cast<engine::Object*>(environment), 12.5, context);
    type->FindField("ambientSkyColor")->read(static_cast<engine::Object*>(environment), "#336699", context);
    // The three reads share one context, so a single check covers errors from all of them.
    ASSERT_TRUE(context.ok());
    // Reading the fields changes only the component; the static settings follow on activation.
    EXPECT_FALSE(RenderSettings::fog());
    object->SetActive(true);
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_FLOAT_EQ(12.5f, RenderSettings::fogEndDistance());
    EXPECT_EQ(*engine::Color::FromHex("#336699"), RenderSettings::ambientSkyColor());
}

} // namespace
} // namespace render_tests
