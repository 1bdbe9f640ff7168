/*
 * Start turns the stored level counter into a theme index and ApplyTheme copies that theme's
 * colours to the global render settings. With no themes Start leaves those settings alone.
 */
#include "Assets/Game/Scripts/ThemeManager.h"

#include "engine/render/RenderSettings.h"

int ThemeManager::ThemeIndexFor(int level, int themeCount) {
    if (themeCount <= 0) {
        return -1;
    }
    // A floored modulo, so a counter below 1 still names a theme.
    const int index = (level - 1) % themeCount;
    // With 5 themes, level 7 gives 1, while level 0 gives -1 and then 4.
    return index < 0 ? index + themeCount : index;
}

void ThemeManager::Awake() {
    Instance = this;
}

void ThemeManager::OnDestroy() {
    // Clears the reference only if a later manager has not already taken it over.
    if (Instance.get() == this) {
        Instance.Reset();
    }
}

void ThemeManager::Start() {
    if (_themeColor.empty()) {
        return;
    }
    ApplyTheme(ThemeIndexFor(_startLevel.Value(), static_cast<int>(_themeColor.size())));
}

void ThemeManager::ApplyTheme(int themeIndex) {
    // An index outside the list, -1 included, throws here before appliedTheme_ changes.
    UpdateLightColor(_themeColor.at(static_cast<size_t>(themeIndex)).lightColor);
    appliedTheme_ = themeIndex;
}

void ThemeManager::UpdateLightColor(const LightColor& lightColor) {
    engine::RenderSettings::SetAmbientSkyColor(lightColor.lightColor);
    engine::RenderSettings::SetAmbientEquatorColor(lightColor.equatorColor);
    engine::RenderSettings::SetAmbientGroundColor(lightColor.groundColor);
    engine::RenderSettings::SetFogColor(lightColor.fogColor);
}
