#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

#include "Assets/Game/Scripts/GenericReference.h"

// Lights each level in its own colours: the theme for the level counter goes to the ambient light
// and the fog when the scene starts; themes repeat when levels outnumber them.
class ThemeManager : public engine::Behaviour {
public:
    struct EnvironmentColor {};
    struct LevelColor {};
    struct Materials {};
    struct LightColor {
        engine::Color lightColor;   // ambient sky
        engine::Color equatorColor; // ambient horizon
        engine::Color groundColor;  // ambient from below
        engine::Color fogColor;
    };
    struct ThemeColor {
        EnvironmentColor environment;
        LightColor lightColor;
        ::ThemeManager::LevelColor LevelColor;
    };

    static inline engine::Ref<ThemeManager> Instance;

    std::vector<ThemeColor> _themeColor;
    Materials materials;
    GenericReference<std::int32_t> _startLevel;

    // The theme applied this scene, or -1 before one is.
    int appliedTheme() const { return appliedTheme_; }
    // The theme for a level counter from 1 (themes repeat); -1 without themes.
    static int ThemeIndexFor(int level, int themeCount);

    void ApplyTheme(int themeIndex);
    void UpdateLightColor(const LightColor& lightColor);
    void UpdateEnvironmentColor(const EnvironmentColor&) {}
    void UpdateLevelColor(const LevelColor&) {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int appliedTheme_ = -1;
};
