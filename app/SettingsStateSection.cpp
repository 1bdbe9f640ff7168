/*
 * Gathers the "settings" section of the state dump. Settings joins the parts that the helpers
 * build, showing the settings at several stages: as saved in the save file, as stored in the
 * preferences, and as the running game has them, so that a dump shows where they differ. The
 * helpers only read. An absent manager or panel does not stop the dump: its part becomes null,
 * falls back to fixed values or leaves out keys.
 */
#include "app/SettingsStateSection.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/debug/StateDump.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Window.h"
#include "engine/time/Application.h"

#include "Assets/Game/Scripts/AudioSetting.h"
#include "Assets/Game/Scripts/CameraSetting.h"
#include "Assets/Game/Scripts/ControlSetting.h"
#include "Assets/Game/Scripts/DisplaySetting.h"
#include "Assets/Game/Scripts/Managers/QualitySettings/QualitySettingsGeneral.h"
#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundManager.h"
#include "Assets/Game/Scripts/SaveKeys.h"
#include "Assets/Game/Scripts/SaveLoad.h"
#include "Assets/Game/Scripts/SettingsShortcut.h"
#include "Assets/Game/Scripts/StressReceiver.h"
#include "Assets/Game/Scripts/ThemeManager.h"
#include "Assets/Game/Scripts/Upgrade/PlayerSoldierBuyUpgrade.h"
#include "Assets/Game/Scripts/VolumeSetting.h"

#include "app/DumpValues.h"

namespace looplegion {

namespace {

using Json = nlohmann::json;
using Assets::Game::Scripts::Managers::QualitySettings::QualitySettingsGeneral;
using Assets::Game::Scripts::Managers::SoundManager::Scripts::SoundManager;
using Assets::Game::Scripts::Managers::SoundManager::Scripts::SoundSettings;
using Assets::Game::Scripts::Upgrade::PlayerSoldierBuyUpgrade;

Json Vector(const engine::Vector3& v) {
    return Json::array({v.x, v.y, v.z});
}

Json Screen() {
    // Both keys are present from the start, so without a SettingsShortcut the screen reads as
    // closed with no panel.
    Json out = {{"open", false}, {"openPanel", nullptr}};
    if (SettingsShortcut* shortcut = SettingsShortcut::Instance.get()) {
        out["open"] = shortcut->isOpen();
        if (BaseSettingPanel* panel = shortcut->OpenPanel()) {
            out["openPanel"] = panel->PanelNameText();
        }
    }
    return out;
}

// The save-file settings, as stored (keys missing from the file show their defaults).
Json Saved() {
    // The keys are put together from the panel's name and the suffix constants of the setting
    // classes, and serve both for the lookup and as names in the dump.
    const std::string camera = PanelName(PanelIDs::Camera);
    const std::string control = PanelName(PanelIDs::Control);
    const ControlSetting* panel = ControlSetting::Find();
    // The control panel's own reset values are the defaults for keys missing from the file.
    // Without a panel, 1 and 0 take their place, so the same save file can show other numbers when
    // the panel is not there.
    const int hapticDefault = panel != nullptr ? panel->resetIsHapticOn : 1;
    const float priceDefault = panel != nullptr ? panel->resetSoldierPriceIncreasePercent : 0.0f;
    return {
        {camera + CameraSetting::kOffsetKeySuffix,
         Vector(SaveLoad::Fetch(SaveKeys::Keys<engine::Vector3>(camera + CameraSetting::kOffsetKeySuffix,
                                                                engine::Vector3::zero())))},
        {camera + CameraSetting::kRotationKeySuffix,
         Vector(SaveLoad::Fetch(SaveKeys::Keys<engine::Vector3>(camera + CameraSetting::kRotationKeySuffix,
                                                                engine::Vector3::zero())))},
        {control + ControlSetting::kHapticKeySuffix,
         SaveLoad::Fetch(SaveKeys::Keys<int>(control + ControlSetting::kHapticKeySuffix, hapticDefault))},
        {control + ControlSetting::kPriceKeySuffix,
         SaveLoad::Fetch(SaveKeys::Keys<float>(control + ControlSetting::kPriceKeySuffix, priceDefault))},
    };
}

Json Stored() {
    Json out = Json::object();
    // The loop can deduce the braced list only if its entries share one type, hence the explicit
    // std::string.
    for (const std::string& key :
         {VolumeSetting::kMasterPreference, VolumeSetting::kMusicPreference,
          VolumeSetting::kEffectsPreference, AudioSetting::kMutePreference,
          std::string(engine::Window::kFullScreenPreference), DisplaySetting::kVSyncPreference,
          DisplaySetting::kFrameRatePreference, DisplaySetting::kReducedShakePreference}) {
        // A preference that was never stored shows as null, so it cannot be mistaken for a stored
        // 0.
        out[key] = engine::PlayerPrefs::HasKey(key) ? Json(engine::PlayerPrefs::GetInt(key)) : Json(nullptr);
    }
    return out;
}

// Reads the values from where the running game holds them, not from the save file or the
// preferences. The first three keys are always there; the others depend on the panel, the soldier
// upgrade and the camera asset being found.
Json Applied() {
    Json out = {{"haptics", engine::Haptics::enabled()},
                {"targetFrameRate", engine::Application::targetFrameRate()},
                {"shakeScale", StressReceiver::ShakeScale}};
    if (const ControlSetting* panel = ControlSetting::Find()) {
        // Taken from the slider itself, so it shows what the panel holds now, even if the saved
        // value differs.
        out["soldierPriceIncreasePercent"] = panel->soldierPriceIncreasePercent.slider->slider->value();
    }
    // The price rise shows in the second soldier level's price.
    if (const auto* soldiers = PlayerSoldierBuyUpgrade::Instance.get();
        soldiers != nullptr && soldiers->Levels.size() > 1) {
        // Index 1 needs at least two levels; with fewer the key is left out.
        out["soldierPriceAtLevel1"] = soldiers->Levels[1].Price;
    }
    // The offsets come from the camera's data asset, not from a camera object in the scene.
    if (const auto* camera =
            engine::AssetDatabase::Load<BaseCameraState>("Assets/Game/Data/CameraGameplay.json")) {
        out["cameraPosOffset"] = Vector(camera->PosOffset());
        out["cameraLookOffset"] = Vector(camera->LookOffset());
    }
    return out;
}

Json Sound() {
    SoundManager* manager = SoundManager::Instance.get();
    // Both the manager and its settings are needed; without either the whole part is null.
    if (manager == nullptr || !manager->Settings) {
        return nullptr;
    }
    const auto& settings = *manager->Settings;
    Json out = {{"mute", settings.isMute()},
                {"masterVolume", settings.masterVolume},
                {"sfxVolume", settings.sfxVolume},
                {"uiVolume", settings.uiVolume},
                {"musicVolume", settings.musicVolume}};
    // The mixer is asked for its own values, so they can be held against the volumes above. A
    // parameter it does not give is left out, and without a mixer the object stays empty.
    Json mixer = Json::object();
    for (const std::string& name : {SoundSettings::kMasterParameter, SoundSettings::kSfxParameter,
                                    SoundSettings::kUiParameter, SoundSettings::kMusicParameter}) {
        float decibels = 0.0f;
        if (settings.audioMixer && settings.audioMixer->GetFloat(name, decibels)) {
            mixer[name] = decibels;
        }
    }
    out["mixerDecibels"] = mixer;
    Json playing = Json::array();
    // The leading colons are needed because the function Sound in this namespace hides the global
    // type of that name. Entries without a source are skipped, and with nothing playing the list
    // is empty.
    for (const ::Sound& sound : settings.Sounds) {
        if (sound.source && sound.source->isPlaying()) {
            playing.push_back(sound.name);
        }
    }
    out["playing"] = playing;
    return out;
}

Json Quality() {
    QualitySettingsGeneral* quality = QualitySettingsGeneral::Instance.get();
    if (quality == nullptr) {
        return nullptr;
    }
    // Only the tier comes from the manager, but memory size and render scale are left out with it
    // when there is none.
    return {{"memoryMb", engine::SystemInfo::systemMemorySize()},
            {"tier", EnumName(quality->CurrentDeviceCapability)},
            {"renderScale", engine::RenderSettings::renderScale()}};
}

Json Theme() {
    ThemeManager* themes = ThemeManager::Instance.get();
    if (themes == nullptr) {
        return nullptr;
    }
    // A negative index means no theme has been applied and becomes null, while 0 is a valid theme.
    // The colours below come from the render settings, so they show what is in use and not what
    // the theme lists.
    return {{"index", themes->appliedTheme() >= 0 ? Json(themes->appliedTheme()) : Json(nullptr)},
            {"themeCount", themes->_themeColor.size()},
            {"ambientSky", engine::RenderSettings::ambientSkyColor().ToHex()},
            {"fog", engine::RenderSettings::fogColor().ToHex()}};
}

// Keeps nothing between calls; each call reads the live state again.
Json Settings() {
    return {{"screen", Screen()}, {"saved", Saved()},     {"stored", Stored()}, {"applied", Applied()},
            {"sound", Sound()},   {"quality", Quality()}, {"theme", Theme()}};
}

} // namespace

void AddSettingsStateSection() {
    // Passes the function and not its result, so the values can be gathered when a dump is made.
    engine::StateDump::Add("settings", Settings);
}

} // namespace looplegion
