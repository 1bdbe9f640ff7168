/*
 * Describes the settings screen and what belongs with it to the engine's type system: panels,
 * sound, quality and themes. RegisterSettingsTypes is the way in; it runs once, calls the engine,
 * audio and camera registrations, then the four local groups. Each group ties text names to member
 * pointers, with Field for data and Operation for methods. RegisterPanel and RegisterToggle bind
 * the members that several types share and return the builder, so a type's own members are chained
 * after them. A renamed C++ member fails to compile here, but a changed string compiles unnoticed.
 */
#include "Assets/Game/Scripts/SettingsRegistration.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Once.h"

#include "Assets/Game/Scripts/AudioSetting.h"
#include "Assets/Game/Scripts/CameraRegistration.h"
#include "Assets/Game/Scripts/CameraSetting.h"
#include "Assets/Game/Scripts/ControlSetting.h"
#include "Assets/Game/Scripts/DisplaySetting.h"
#include "Assets/Game/Scripts/EngineTypes.h"
#include "Assets/Game/Scripts/GameSetting.h"
#include "Assets/Game/Scripts/LevelNumber.h"
#include "Assets/Game/Scripts/Managers/QualitySettings/QualitySettingsAndroid.h"
#include "Assets/Game/Scripts/Managers/QualitySettings/QualitySettingsGeneral.h"
#include "Assets/Game/Scripts/Managers/QualitySettings/QualitySettingsIos.h"
#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundManager.h"
#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundSettings.h"
#include "Assets/Game/Scripts/ResetData.h"
#include "Assets/Game/Scripts/SettingPanelButton.h"
#include "Assets/Game/Scripts/Settings.h"
#include "Assets/Game/Scripts/SettingsShortcut.h"
#include "Assets/Game/Scripts/SliderBinder.h"
#include "Assets/Game/Scripts/ThemeManager.h"
#include "Assets/Game/Scripts/VibrationSetting.h"
#include "Assets/Game/Scripts/VolumeSetting.h"

namespace {

using namespace Assets::Game::Scripts::Managers;
using SoundManager::Scripts::SoundSettings;
using QualityGeneral = QualitySettings::QualitySettingsGeneral;

// The shared fields and operations of every panel.
template <class T> engine::TypeBuilder<T> RegisterPanel(const char* name) {
    // T must offer all five members under these names, or the instantiation fails to compile. The
    // word template before Base is needed because the builder's type depends on T. Each panel is
    // registered directly on Behaviour, with the shared members repeated for it, so there is no
    // common panel type in the registry.
    return engine::Register<T>(name)
        .template Base<engine::Behaviour>()
        .Field("panel", &T::panel)
        .Field("_panelIDs", &T::_panelIDs)
        .Operation("Setting", &T::Setting)
        .Operation("Close", &T::Close)
        .Operation("OnReset", &T::OnReset);
}

// Works like RegisterPanel, but for on/off switches: a state, its two colours, the image and text,
// and the operations that change it. A member added here must exist in every type registered
// through it.
template <class T> engine::TypeBuilder<T> RegisterToggle(const char* name) {
    return engine::Register<T>(name)
        .template Base<engine::Behaviour>()
        .Field("isOn", &T::isOn)
        .Field("OnColor", &T::OnColor)
        .Field("OffColor", &T::OffColor)
        .Field("image", &T::image)
        .Field("_text", &T::_text)
        .Operation("Toggle", &T::Toggle)
        .Operation("On", &T::On)
        .Operation("Off", &T::Off);
}

void RegisterPanels() {
    // The list repeats the enumerators of PanelIDs by hand, so a panel added to the enum needs a
    // line here to have a registered name.
    engine::RegisterEnum<PanelIDs>("PanelIDs", {{"Camera", PanelIDs::Camera},
                                                {"Control", PanelIDs::Control},
                                                {"Default1", PanelIDs::Default1},
                                                {"Default2", PanelIDs::Default2},
                                                {"Default3", PanelIDs::Default3},
                                                {"Default4", PanelIDs::Default4},
                                                {"Default5", PanelIDs::Default5}});
    engine::Register<SliderBinder>("SliderBinder")
        .Base<engine::Behaviour>()
        .Field("slider", &SliderBinder::slider)
        .Field("nameText", &SliderBinder::nameText)
        .Field("valueText", &SliderBinder::valueText)
        .Operation("ValueChange", &SliderBinder::ValueChange)
        .Operation("UpdateGivenValue", &SliderBinder::UpdateGivenValue);
    // Has no Base and no operations, unlike the components around it: it is registered as plain
    // data, a range and a slider.
    engine::Register<CameraSlider>("CameraSlider")
        .Field("range", &CameraSlider::range)
        .Field("slider", &CameraSlider::slider);
    // panelID holds a PanelIDs value, the enum registered at the top of this function. OnClick is
    // bound by name, so it can be triggered without code that knows the class.
    engine::Register<SettingPanelButton>("SettingPanelButton")
        .Base<engine::Behaviour>()
        .Field("settingBG", &SettingPanelButton::settingBG)
        .Field("panelID", &SettingPanelButton::panelID)
        .Operation("OnClick", &SettingPanelButton::OnClick);
    // The shared panel members come from RegisterPanel; the chain adds only the camera's own.
    // Position has a field for each of three axes, rotation for X and Y only.
    RegisterPanel<CameraSetting>("CameraSetting")
        .Field("cameraState", &CameraSetting::cameraState)
        .Field("defaultOffset", &CameraSetting::defaultOffset)
        .Field("defaultRotation", &CameraSetting::defaultRotation)
        .Field("PositionX", &CameraSetting::PositionX)
        .Field("PositionY", &CameraSetting::PositionY)
        .Field("PositionZ", &CameraSetting::PositionZ)
        .Field("RotationX", &CameraSetting::RotationX)
        .Field("RotationY", &CameraSetting::RotationY)
        .Field("resetOffset", &CameraSetting::resetOffset)
        .Field("resetRotation", &CameraSetting::resetRotation);
    // OnClickedHapticOfButton is spelled with a single f in both the string and the member. The
    // string is a separate name, so correcting the member alone would leave the registered one as
    // it is.
    RegisterPanel<ControlSetting>("ControlSetting")
        .Field("soldierPriceIncreasePercent", &ControlSetting::soldierPriceIncreasePercent)
        .Field("defaultIsHapticOn", &ControlSetting::defaultIsHapticOn)
        .Field("defaultSoldierPriceIncreasePercent", &ControlSetting::defaultSoldierPriceIncreasePercent)
        .Field("hapticOnButton", &ControlSetting::hapticOnButton)
        .Field("hapticOffButton", &ControlSetting::hapticOffButton)
        .Field("resetSoldierPriceIncreasePercent", &ControlSetting::resetSoldierPriceIncreasePercent)
        .Field("resetIsHapticOn", &ControlSetting::resetIsHapticOn)
        .Operation("OnClickedHapticOnButton", &ControlSetting::OnClickedHapticOnButton)
        .Operation("OnClickedHapticOfButton", &ControlSetting::OnClickedHapticOfButton);
    // Master, music and effects each have a field and a default volume, so a further channel needs
    // a pair of lines.
    RegisterPanel<VolumeSetting>("VolumeSetting")
        .Field("master", &VolumeSetting::master)
        .Field("music", &VolumeSetting::music)
        .Field("effects", &VolumeSetting::effects)
        .Field("defaultMasterVolume", &VolumeSetting::defaultMasterVolume)
        .Field("defaultMusicVolume", &VolumeSetting::defaultMusicVolume)
        .Field("defaultEffectsVolume", &VolumeSetting::defaultEffectsVolume);
    // NextFrameRate is the one operation added to the shared panel ones; the three toggles are
    // bound as fields.
    RegisterPanel<DisplaySetting>("DisplaySetting")
        .Field("fullScreenToggle", &DisplaySetting::fullScreenToggle)
        .Field("vsyncToggle", &DisplaySetting::vsyncToggle)
        .Field("reducedShakeToggle", &DisplaySetting::reducedShakeToggle)
        .Field("frameRateText", &DisplaySetting::frameRateText)
        .Field("frameRateOptions", &DisplaySetting::frameRateOptions)
        .Operation("NextFrameRate", &DisplaySetting::NextFrameRate);
    // The helper returns its builder, which lets this type add its sound manager to the shared
    // toggle members.
    RegisterToggle<AudioSetting>("AudioSetting").Field("_soundManager", &AudioSetting::_soundManager);
    // Needs nothing beyond the shared toggle members, so the returned builder is dropped.
    RegisterToggle<VibrationSetting>("VibrationSetting");
    // OnDisable is left out because it overrides a Behaviour method and is not called by its text
    // name; OnClose has no such route and is bound here.
    engine::Register<Settings>("Settings")
        .Base<engine::Behaviour>()
        .Field("hasToReload", &Settings::hasToReload)
        .Operation("OnClose", &Settings::OnClose);
    engine::Register<LevelNumber>("LevelNumber")
        .Base<engine::Behaviour>()
        .Field("settings", &LevelNumber::settings)
        .Operation("OnValueChanged", &LevelNumber::OnValueChanged);
    // A value set through the settings field lasts only until Start, which replaces it with the
    // Settings found among the parents.
    engine::Register<ResetData>("ResetData")
        .Base<engine::Behaviour>()
        .Field("settings", &ResetData::settings)
        .Operation("ResetFullGame", &ResetData::ResetFullGame);
    engine::Register<SettingsShortcut>("SettingsShortcut")
        .Base<engine::Behaviour>()
        .Field("screen", &SettingsShortcut::screen)
        .Field("panels", &SettingsShortcut::panels)
        .Operation("Open", &SettingsShortcut::Open)
        .Operation("Close", &SettingsShortcut::Close)
        .Operation("Toggle", &SettingsShortcut::Toggle);
    // Based on ScriptableBase, and through it on engine::Asset, so this is a shared data asset and
    // not a component on an object. The spelling orginizationName is part of the registered name.
    engine::Register<GameSetting>("GameSetting")
        .Base<ScriptableBase>()
        .Field("developmentMode", &GameSetting::developmentMode)
        .Field("orginizationName", &GameSetting::orginizationName)
        .Field("gameName", &GameSetting::gameName)
        .Field("packageName", &GameSetting::packageName)
        .Field("version", &GameSetting::version)
        .Field("build", &GameSetting::build)
        .Field("signingTeamID", &GameSetting::signingTeamID)
        .Field("icon", &GameSetting::icon);
}

// The class SoundManager has the same name as a namespace around it. The using-declaration is
// local to this function, so only here does the plain name mean the class.
void RegisterSound() {
    using SoundManager::Scripts::SoundManager;
    engine::RegisterEnum<SoundType>(
        "SoundType", {{"SFX", SoundType::SFX}, {"UI", SoundType::UI}, {"Music", SoundType::Music}});
    // Like CameraSlider, plain data without a Base.
    engine::Register<Sound>("Sound")
        .Field("name", &Sound::name)
        .Field("type", &Sound::type)
        .Field("audioClip", &Sound::audioClip)
        .Field("loop", &Sound::loop)
        .Field("playRandomClip", &Sound::playRandomClip)
        .Field("playOnAwake", &Sound::playOnAwake)
        .Field("m_volume", &Sound::m_volume)
        .Field("m_pitch", &Sound::m_pitch);
    // A data asset like GameSetting, while SoundManager below is a component.
    engine::Register<SoundSettings>("SoundSettings")
        .Base<ScriptableBase>()
        .Field("audioMixer", &SoundSettings::audioMixer)
        .Field("masterVolume", &SoundSettings::masterVolume)
        .Field("sfxVolume", &SoundSettings::sfxVolume)
        .Field("uiVolume", &SoundSettings::uiVolume)
        .Field("musicVolume", &SoundSettings::musicVolume)
        .Field("mute", &SoundSettings::mute)
        .Field("Sounds", &SoundSettings::Sounds);
    // The cast on Play names one exact signature, the one that takes a string and returns void, so
    // the member pointer stays unambiguous even when Play is overloaded.
    engine::Register<SoundManager>("SoundManager")
        .Base<engine::Behaviour>()
        .Field("Settings", &SoundManager::Settings)
        .Operation("Play", static_cast<void (SoundManager::*)(const std::string&)>(&SoundManager::Play))
        .Operation("Stop", &SoundManager::Stop)
        .Operation("Unregister", &SoundManager::Unregister)
        .Operation("SetMute", &SoundManager::SetMute);
}

void RegisterQuality() {
    using QualitySettings::QualitySettingsAndroid;
    using QualitySettings::QualitySettingsIos;
    using Tier = QualityGeneral::DeviceCapabilities;
    // The enum is nested in QualitySettingsGeneral, and its registered name spells that out with a
    // dot, as the ThemeManager types do.
    engine::RegisterEnum<Tier>(
        "QualitySettingsGeneral.DeviceCapabilities",
        {{"VERY_LOW", Tier::VERY_LOW}, {"LOW", Tier::LOW}, {"NORMAL", Tier::NORMAL}, {"HIGH", Tier::HIGH}});
    // Each of the four tiers has its own quality index and its own render scale. A new tier
    // therefore needs a name in the enum above and a field in both groups.
    engine::Register<QualityGeneral>("QualitySettingsGeneral")
        .Base<engine::Behaviour>()
        .Field("_qualityIndex", &QualityGeneral::_qualityIndex)
        .Field("_qualityIndexForVeryLowEnd", &QualityGeneral::_qualityIndexForVeryLowEnd)
        .Field("_qualityIndexForLowEnd", &QualityGeneral::_qualityIndexForLowEnd)
        .Field("_qualityIndexForNormalLevel", &QualityGeneral::_qualityIndexForNormalLevel)
        .Field("_qualityIndexForHighEnd", &QualityGeneral::_qualityIndexForHighEnd)
        .Field("_androidRamValues", &QualityGeneral::_androidRamValues)
        .Field("_renderScaleForVeryLowEnd", &QualityGeneral::_renderScaleForVeryLowEnd)
        .Field("_renderScaleForLowEnd", &QualityGeneral::_renderScaleForLowEnd)
        .Field("_renderScaleForNormalLevel", &QualityGeneral::_renderScaleForNormalLevel)
        .Field("_renderScaleForHighEnd", &QualityGeneral::_renderScaleForHighEnd)
        .Field("HighRenderPipelineAsset", &QualityGeneral::HighRenderPipelineAsset)
        .Field("CurrentDeviceCapability", &QualityGeneral::CurrentDeviceCapability)
        .Field("_isIOS", &QualityGeneral::_isIOS)
        .Operation("SetRenderScale", &QualityGeneral::SetRenderScale);
    // Both platform types are registered with no platform check, so both names exist whatever the
    // target. Neither exposes fields or operations.
    engine::Register<QualitySettingsAndroid>("QualitySettingsAndroid").Base<engine::Behaviour>();
    engine::Register<QualitySettingsIos>("QualitySettingsIos").Base<engine::Behaviour>();
}

void RegisterThemes() {
    // This type and the next two are registered by name alone, without fields, so the registry
    // knows them but has no members of theirs to offer.
    engine::Register<ThemeManager::EnvironmentColor>("ThemeManager.EnvironmentColor");
    engine::Register<ThemeManager::LevelColor>("ThemeManager.LevelColor");
    engine::Register<ThemeManager::Materials>("ThemeManager.Materials");
    engine::Register<ThemeManager::LightColor>("ThemeManager.LightColor")
        .Field("lightColor", &ThemeManager::LightColor::lightColor)
        .Field("equatorColor", &ThemeManager::LightColor::equatorColor)
        .Field("groundColor", &ThemeManager::LightColor::groundColor)
        .Field("fogColor", &ThemeManager::LightColor::fogColor);
    // The field LevelColor is a data member of ThemeColor; ThemeManager::LevelColor, registered
    // above, is a type. The two share only the name.
    engine::Register<ThemeManager::ThemeColor>("ThemeManager.ThemeColor")
        .Field("environment", &ThemeManager::ThemeColor::environment)
        .Field("lightColor", &ThemeManager::ThemeColor::lightColor)
        .Field("LevelColor", &ThemeManager::ThemeColor::LevelColor);
    // The component itself comes after the nested types registered above. ApplyTheme is its only
    // operation.
    engine::Register<ThemeManager>("ThemeManager")
        .Base<engine::Behaviour>()
        .Field("_themeColor", &ThemeManager::_themeColor)
        .Field("materials", &ThemeManager::materials)
        .Field("_startLevel", &ThemeManager::_startLevel)
        .Operation("ApplyTheme", &ThemeManager::ApplyTheme);
}

} // namespace

void RegisterSettingsTypes() {
    // Static, so the guard is shared by all calls: the first passes, later ones return at the test
    // below.
    static engine::Once once;
    if (!once.First()) {
        return;
    }
    // Registrations from elsewhere run first, then this file's own groups. A new local group needs
    // its call added below, or its types stay unknown to the engine.
    RegisterEngineTypesForGame();
    engine::RegisterAudioTypes();
    RegisterCameraTypes();
    RegisterPanels();
    RegisterSound();
    RegisterQuality();
    RegisterThemes();
}
