/*
 * Checks two start-up choices that end in global render settings: the render scale from the
 * device's memory, and the ambient and fog colours from the level. Both fixtures build the manager
 * object, set its fields and let one frame run, in which the choice is made. Render settings and
 * the memory override are static state, so they are reset between tests, and the manager is
 * destroyed between the rows of a loop.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Managers/QualitySettings/QualitySettingsAndroid.h"
#include "Assets/Game/Scripts/Managers/QualitySettings/QualitySettingsGeneral.h"
#include "Assets/Game/Scripts/Managers/QualitySettings/QualitySettingsIos.h"
#include "Assets/Game/Scripts/SettingsRegistration.h"
#include "Assets/Game/Scripts/ThemeManager.h"

#include "tests/game/GameFixture.h"

namespace game_tests {

namespace {

using Assets::Game::Scripts::Managers::QualitySettings::QualitySettingsAndroid;
using Assets::Game::Scripts::Managers::QualitySettings::QualitySettingsGeneral;
using Assets::Game::Scripts::Managers::QualitySettings::QualitySettingsIos;
using Tier = QualitySettingsGeneral::DeviceCapabilities;

class QualityTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        RegisterSettingsTypes();
        engine::RenderSettings::Reset();
        pipeline = static_cast<engine::RenderPipelineAsset*>(
            engine::AssetDatabase::Add("test/Pipeline", std::make_unique<engine::RenderPipelineAsset>()));
    }
    void TearDown() override {
        engine::SystemInfo::SetSystemMemorySizeOverride(0);
        engine::RenderSettings::Reset();
        GameFixture::TearDown();
    }

    // The scene's quality object as the game has it; the tier is chosen on its first frame.
    QualitySettingsGeneral* Start(bool iOS) {
        // Created inactive so that nothing starts while the object is half built: the pipeline,
        // the platform flag and the one matching platform component must be there when it is
        // switched on.
        engine::GameObject* object = engine::GameObject::CreateInactive("Quality", nullptr);
        auto* general = object->AddComponent<QualitySettingsGeneral>();
        general->HighRenderPipelineAsset = pipeline;
        general->_isIOS = iOS;
        if (iOS) {
            object->AddComponent<QualitySettingsIos>();
        } else {
            object->AddComponent<QualitySettingsAndroid>();
        }
        object->SetActive(true);
        Frames(1);
        return general;
    }

    engine::RenderPipelineAsset* pipeline = nullptr;
};

TEST_F(QualityTest, TheDeviceMemoryPicksTheTierAndItsRenderScale) {
    struct Case {
        int megabytes;
        Tier tier;
        float scale;
    };
    // The sizes are about 8, 6, 4 and 3 gigabytes and fall between the limits 7.3, 5.3 and 3.6
    // used in the next test: 6 reaches 5.3 but not 7.3, hence NORMAL.
    for (const Case& c : {Case{8192, Tier::HIGH, 1.0f}, Case{6144, Tier::NORMAL, 0.8f},
                          Case{4096, Tier::LOW, 0.6f}, Case{3072, Tier::VERY_LOW, 0.5f}}) {
        engine::SystemInfo::SetSystemMemorySizeOverride(c.megabytes);
        QualitySettingsGeneral* general = Start(false);
        EXPECT_EQ(general->CurrentDeviceCapability, c.tier) << c.megabytes;
        EXPECT_FLOAT_EQ(pipeline->renderScale(), c.scale) << c.megabytes;
        EXPECT_FLOAT_EQ(engine::RenderSettings::renderScale(), c.scale) << c.megabytes;
        // The next row needs a fresh object, and one created while this still exists would remove
        // itself, as the last test of this fixture shows. The frame lets the destruction take
        // effect.
        engine::Object::Destroy(general->gameObject());
        Frames(1);
    }
}

TEST_F(QualityTest, EachThresholdCountsAsReached) {
    // Tier after QualitySettingsAndroid is a function, not the alias for the enum above. A size
    // equal to a limit reaches it, so 7.3 is HIGH while 7.29 drops to NORMAL.
    const std::string thresholds = QualitySettingsGeneral::kAndroidRamValues;
    EXPECT_EQ(QualitySettingsAndroid::Tier(7.3, thresholds), Tier::HIGH);
    EXPECT_EQ(QualitySettingsAndroid::Tier(7.29, thresholds), Tier::NORMAL);
    EXPECT_EQ(QualitySettingsAndroid::Tier(5.3, thresholds), Tier::NORMAL);
    EXPECT_EQ(QualitySettingsAndroid::Tier(3.6, thresholds), Tier::LOW);
    EXPECT_EQ(QualitySettingsAndroid::Tier(3.59, thresholds), Tier::VERY_LOW);
    EXPECT_EQ(QualitySettingsAndroid::Tier(16.0, "7,3/x"), Tier::VERY_LOW)
        << "unreadable thresholds reach nothing";
}

TEST_F(QualityTest, OnIosNoTierIsChosenAndTheConfiguredScaleStays) {
    // 0.7 is the scale of no tier, so a tier that was applied would show. 8192 megabytes give HIGH
    // on Android, whereas VERY_LOW here is the value the field holds when nothing was chosen.
    pipeline->SetRenderScale(0.7f);
    engine::SystemInfo::SetSystemMemorySizeOverride(8192);
    QualitySettingsGeneral* general = Start(true);
    EXPECT_EQ(general->CurrentDeviceCapability, Tier::VERY_LOW);
    EXPECT_FLOAT_EQ(pipeline->renderScale(), 0.7f);
    EXPECT_TRUE(QualitySettingsIos::Instance->_isSetted);
}

TEST_F(QualityTest, ASecondQualityObjectRemovesItself) {
    Start(false);
    engine::GameObject* second = engine::GameObject::Create("Second");
    second->AddComponent<QualitySettingsGeneral>();
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
    EXPECT_TRUE(QualitySettingsGeneral::Instance);
}

class ThemeTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        RegisterSettingsTypes();
        engine::RenderSettings::Reset();
    }
    void TearDown() override {
        engine::RenderSettings::Reset();
        GameFixture::TearDown();
    }

    static ThemeManager::ThemeColor Theme(const char* sky) {
        ThemeManager::ThemeColor theme;
        // The text has to be a valid colour, since the parsed result is dereferenced at once. The
        // factors 1, 0.9, 0.5 and 1.1 make the four colours of a theme differ, so a mix-up between
        // them shows.
        const engine::Color color = *engine::Color::FromHex(sky);
        theme.lightColor = {color, color * 0.9f, color * 0.5f, color * 1.1f};
        return theme;
    }

    ThemeManager* Start(int level, std::vector<ThemeManager::ThemeColor> themes) {
        engine::GameObject* object = engine::GameObject::Create("Themes");
        auto* manager = object->AddComponent<ThemeManager>();
        manager->_themeColor = std::move(themes);
        manager->_startLevel = GenericReference<std::int32_t>(level);
        Frames(1);
        return manager;
    }
};

TEST_F(ThemeTest, ThemesFollowTheLevelCounterAndRepeat) {
    const std::vector<ThemeManager::ThemeColor> themes = {Theme("#102030"), Theme("#405060"),
                                                          Theme("#708090")};
    // Levels count from 1 and themes from 0, so the index is (level - 1) modulo 3: level 3 takes
    // the last theme and level 4 starts again at 0.
    for (const auto& [level, index] : {std::pair{1, 0}, {2, 1}, {3, 2}, {4, 0}}) {
        ThemeManager* manager = Start(level, themes);
        EXPECT_EQ(manager->appliedTheme(), index) << level;
        const ThemeManager::LightColor& light = themes[static_cast<size_t>(index)].lightColor;
        EXPECT_EQ(engine::RenderSettings::ambientSkyColor(), light.lightColor) << level;
        EXPECT_EQ(engine::RenderSettings::ambientEquatorColor(), light.equatorColor) << level;
        EXPECT_EQ(engine::RenderSettings::ambientGroundColor(), light.groundColor) << level;
        EXPECT_EQ(engine::RenderSettings::fogColor(), light.fogColor) << level;
        engine::Object::Destroy(manager->gameObject());
        Frames(1);
    }
}

TEST_F(ThemeTest, WithoutThemesTheSceneLightingStays) {
    // An empty list leaves no index to wrap around to, so -1 reports that no theme was applied.
    // The sky can be compared with the default because SetUp reset it.
    ThemeManager* manager = Start(2, {});
    EXPECT_EQ(manager->appliedTheme(), -1);
    EXPECT_EQ(engine::RenderSettings::ambientSkyColor(), engine::RenderSettings::kDefaultAmbientSky);
}

} // namespace

} // namespace game_tests
