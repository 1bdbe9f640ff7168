/*
 * Builds the game's settings screen from its prefab, works its controls and checks the text shown,
 * the live game state and the stored value. Camera, price, haptics and level values are read back
 * through SaveLoad, while mute, frame cap and reduced shake go through PlayerPrefs. Stored values
 * are picked up when the screen starts, so a test that needs one writes it before StartScreen.
 * Where a test calls SaveLoad::Reload before a fetch, it proves that the value reached the file
 * and not just the table in memory.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include "Assets/Game/Scripts/AudioSetting.h"
#include "Assets/Game/Scripts/CameraSetting.h"
#include "Assets/Game/Scripts/ControlSetting.h"
#include "Assets/Game/Scripts/DisplaySetting.h"
#include "Assets/Game/Scripts/LevelNumber.h"
#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundManager.h"
#include "Assets/Game/Scripts/ResetData.h"
#include "Assets/Game/Scripts/SaveKeys.h"
#include "Assets/Game/Scripts/SaveLoad.h"
#include "Assets/Game/Scripts/SettingPanelButton.h"
#include "Assets/Game/Scripts/SettingsRegistration.h"
#include "Assets/Game/Scripts/SettingsShortcut.h"
#include "Assets/Game/Scripts/StressReceiver.h"

#include "tests/game/GameFixture.h"
#include "tests/support/LogCapture.h"

namespace game_tests {

namespace {

using Assets::Game::Scripts::Managers::SoundManager::Scripts::SoundManager;
using Assets::Game::Scripts::Managers::SoundManager::Scripts::SoundSettings;

constexpr const char* kScreen = "Assets/Game/Prefabs/UI/SettingsScreen.json";
constexpr const char* kCamera = "Assets/Game/Data/CameraGameplay.json";
// The camera offset expected when no setting has been stored. It has to agree with the content at
// kCamera, and the slider texts that read 30 for Pos Y follow from it as well.
const engine::Vector3 kConfiguredOffset{0.0f, 30.0f, -21.0f};

// The game's settings screen prefab, started; the values stored beforehand are what it finds.
class SettingsTest : public GameFixture {
protected:
    // Type registration and the content root have to be in place before a test loads the prefab.
    // Haptics are switched on so that a test starts from a known state.
    void SetUp() override {
        GameFixture::SetUp();
        RegisterSettingsTypes();
        engine::AssetDatabase::SetContentRoot(LL_CONTENT_ROOT);
        engine::Haptics::SetEnabled(true);
    }
    // These settings are global and outlive the screen, so a test that changed one would otherwise
    // affect the next. The base fixture is torn down last, in the reverse order of SetUp.
    void TearDown() override {
        StressReceiver::ShakeScale = 1.0f;
        engine::Application::SetTargetFrameRate(0);
        engine::Haptics::SetEnabled(true);
        engine::Input::ResetState();
        GameFixture::TearDown();
    }

    // Runs one frame so that the panels have read their stored values before the test goes on. It
    // may be called again once the earlier root has been destroyed, as the price test does.
    void StartScreen() {
        std::vector<engine::LoadError> errors;
        engine::GameObject* source = engine::AssetDatabase::LoadPrefab(kScreen, errors);
        ASSERT_NE(source, nullptr) << (errors.empty() ? "" : errors.front().ToString());
        root = engine::Instantiate(*source);
        Frames(1);
    }

    // The panel scripts sit on the root object itself, while their controls are children that are
    // looked up by path.
    template <class T> T* Panel() const { return root->GetComponent<T>(); }
    // The path is relative to the root. A wrong one is recorded as a failure and gives null.
    // Inactive objects are found too, which the checks on the hidden haptics button depend on.
    engine::GameObject* Child(const std::string& path) const {
        engine::Transform* found = root->transform()->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found != nullptr ? found->gameObject() : nullptr;
    }
    engine::GameObject* Backdrop() const { return Child("Screen/Card/Backdrop"); }
    // A setting's row has a child called Value for its text and one called Slider for its control,
    // so the path of the row is enough for both helpers.
    std::string ValueText(const std::string& row) const {
        return Child(row + "/Value")->GetComponent<engine::Text>()->text();
    }
    engine::Slider* SliderOf(const std::string& row) const {
        return Child(row + "/Slider")->GetComponent<engine::Slider>();
    }

    // A missing key reads as the zero vector.
    static engine::Vector3 StoredVector(const std::string& key) {
        return SaveLoad::Fetch(SaveKeys::Keys<engine::Vector3>(key, engine::Vector3::zero()));
    }

    // Null until StartScreen has run, so the lookups above work only after it.
    engine::GameObject* root = nullptr;
};

TEST_F(SettingsTest, APanelButtonSwapsTheBackdropForItsPanelAndClosingSwapsBack) {
    StartScreen();
    SettingsShortcut::Instance->Open();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "the game waits while the screen is open";
    ASSERT_TRUE(Backdrop()->activeSelf());

    Child("Screen/Card/Backdrop/Camera")->GetComponent<SettingPanelButton>()->OnClick();
    EXPECT_FALSE(Backdrop()->activeSelf());
    EXPECT_TRUE(Panel<CameraSetting>()->isOpen());
    EXPECT_FALSE(Panel<ControlSetting>()->isOpen());
    EXPECT_FALSE(Panel<DisplaySetting>()->isOpen());
    EXPECT_EQ(SettingsShortcut::Instance->OpenPanel(), Panel<CameraSetting>());

    // Closing a panel leads back to the backdrop and leaves the screen itself open. The game's
    // time runs again after the shortcut is closed.
    Panel<CameraSetting>()->Close();
    EXPECT_TRUE(Backdrop()->activeSelf());
    EXPECT_FALSE(Panel<CameraSetting>()->isOpen());

    SettingsShortcut::Instance->Close();
    EXPECT_FALSE(SettingsShortcut::Instance->isOpen());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SettingsTest, EscapeOpensTheScreenLeavesAPanelThenClosesTheScreen) {
    StartScreen();
    // Sends the key down and the key up in separate frames, each after its own BeginFrame, so a
    // call counts as one complete new press.
    const auto press = [] {
        engine::Input::BeginFrame();
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = SDLK_ESCAPE;
        engine::Input::HandleSdlEvent(event);
        Frames(1);
        engine::Input::BeginFrame();
        event.type = SDL_KEYUP;
        engine::Input::HandleSdlEvent(event);
        Frames(1);
    };
    press();
    ASSERT_TRUE(SettingsShortcut::Instance->isOpen());
    // With a panel open it takes two more presses to get out: one back to the backdrop and one to
    // close the screen.
    Child("Screen/Card/Backdrop/Sound")->GetComponent<SettingPanelButton>()->OnClick();
    press();
    EXPECT_TRUE(SettingsShortcut::Instance->isOpen());
    EXPECT_TRUE(Backdrop()->activeSelf()) << "the first Escape leaves the panel";
    press();
    EXPECT_FALSE(SettingsShortcut::Instance->isOpen());
}

TEST_F(SettingsTest, SliderTextReadsOneDecimalUntilTheFirstChangeThenTwoDigitsAndTwoDecimals) {
    StartScreen();
    EXPECT_EQ(ValueText("Screen/Card/CameraPanel/Pos Y"), "30.0");
    EXPECT_EQ(ValueText("Screen/Card/CameraPanel/Pos X"), "0.0");
    // SetValue counts as a change just as a drag would, and it switches this row from one decimal
    // to the padded form.
    SliderOf("Screen/Card/CameraPanel/Pos X")->SetValue(2.5f);
    EXPECT_EQ(ValueText("Screen/Card/CameraPanel/Pos X"), "02.50");
    // The minus sign does not count towards the two digits. -9.125 is exact in binary, so it is a
    // true tie between .12 and .13 and goes to the even digit.
    SliderOf("Screen/Card/CameraPanel/Pos Z")->SetValue(-9.125f);
    EXPECT_EQ(ValueText("Screen/Card/CameraPanel/Pos Z"), "-09.12");

    // As a float, 12.345 is slightly more than its decimal form, so it rounds up to 12.35. The 100
    // shows that two digits are a minimum width and do not cut longer numbers.
    for (const auto& [value, text] : {std::pair{0.0f, "00.00"}, {12.345f, "12.35"}, {100.0f, "100.00"}}) {
        EXPECT_EQ(SliderBinder::FormatTwoDigits(value), text);
    }
    EXPECT_EQ(SliderBinder::FormatOneDecimal(-21.0f), "-21.0");
}

TEST_F(SettingsTest, TheFirstStartStoresTheConfiguredCameraAndASliderMoveIsStoredAndApplied) {
    StartScreen();
    EXPECT_EQ(StoredVector("Camera_defaultOffset"), kConfiguredOffset);
    // The test has saved nothing so far, so the file must come from the screen's own first start.
    EXPECT_TRUE(std::filesystem::exists(SaveLoad::GetPath()));

    SliderOf("Screen/Card/CameraPanel/Pos Y")->SetValue(40.0f);
    SliderOf("Screen/Card/CameraPanel/Rot X")->SetValue(-5.0f);
    // Gives the camera state that the sliders act on, so the new values show without a restart.
    // The Rot sliders feed LookOffset, although their stored key speaks of rotation.
    auto* camera = engine::AssetDatabase::Load<BaseCameraState>(kCamera);
    EXPECT_EQ(camera->PosOffset(), engine::Vector3(0.0f, 40.0f, -21.0f));
    EXPECT_EQ(camera->LookOffset(), engine::Vector3(-5.0f, 0.0f, 0.0f));
    // Forgets the table in memory, so the two checks below can only be met from the file.
    SaveLoad::Reload();
    EXPECT_EQ(StoredVector("Camera_defaultOffset"), engine::Vector3(0.0f, 40.0f, -21.0f))
        << "written to the file";
    EXPECT_EQ(StoredVector("Camera_defaultRotation"), engine::Vector3(-5.0f, 0.0f, 0.0f));
}

TEST_F(SettingsTest, AStoredCameraPlaceIsShownAndGivenToTheCamera) {
    // No SaveProgress is needed here: the screen fetches from the same table in memory.
    SaveLoad::Save("Camera_defaultOffset", engine::Vector3(2.0f, 25.0f, -18.0f));
    SaveLoad::Save("Camera_defaultRotation", engine::Vector3(4.0f, -6.0f, 0.0f));
    StartScreen();
    // One decimal, because a value set while the screen starts does not count as a change.
    EXPECT_EQ(ValueText("Screen/Card/CameraPanel/Pos X"), "2.0");
    EXPECT_FLOAT_EQ(SliderOf("Screen/Card/CameraPanel/Rot Y")->value(), -6.0f);
    auto* camera = engine::AssetDatabase::Load<BaseCameraState>(kCamera);
    EXPECT_EQ(camera->PosOffset(), engine::Vector3(2.0f, 25.0f, -18.0f));
    EXPECT_EQ(camera->LookOffset(), engine::Vector3(4.0f, -6.0f, 0.0f));
}

TEST_F(SettingsTest, AStoredCameraOffsetOfExactlyZeroCountsAsMissingAndTheDefaultsOverwriteTheRotationToo) {
    // The offset alone decides whether a camera place was stored. At exactly zero both values are
    // replaced, so the stored rotation of (9, 9, 0) is lost although it is not zero itself.
    SaveLoad::Save("Camera_defaultOffset", engine::Vector3::zero());
    SaveLoad::Save("Camera_defaultRotation", engine::Vector3(9.0f, 9.0f, 0.0f));
    StartScreen();
    EXPECT_EQ(StoredVector("Camera_defaultOffset"), kConfiguredOffset);
    EXPECT_EQ(StoredVector("Camera_defaultRotation"), engine::Vector3::zero());
    EXPECT_EQ(ValueText("Screen/Card/CameraPanel/Rot X"), "0.0");
}

TEST_F(SettingsTest, APanelResetPutsItsSlidersBackAndLeavesEveryOtherPreferenceAlone) {
    // Stands for progress kept outside the settings, which a panel's reset must not touch.
    engine::PlayerPrefs::SetInt("PlayerMoveSpeedUpgrade", 3);
    StartScreen();
    SliderOf("Screen/Card/CameraPanel/Pos Y")->SetValue(40.0f);
    Panel<CameraSetting>()->OnReset();
    EXPECT_EQ(StoredVector("Camera_defaultOffset"), kConfiguredOffset);
    // It reads 30.00 and not 30.0, because the reset moves the slider and so counts as a change.
    EXPECT_EQ(ValueText("Screen/Card/CameraPanel/Pos Y"), "30.00");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerMoveSpeedUpgrade"), 3);
}

TEST_F(SettingsTest, AStoredPriceIncreaseOfZeroCountsAsMissingAndTheConfiguredOneIsStored) {
    // The default of -1 differs from both expected results, so a key that was never stored cannot
    // pass for one of them.
    const SaveKeys::Keys<float> key("Control_defaultSoldierIncreasePercent", -1.0f);
    // A stored 0 is replaced by the configured 10, while a stored 25 is kept. The table, the panel
    // and the slider must agree each time.
    for (const auto& [stored, expected] : {std::pair{0.0f, 10.0f}, {25.0f, 25.0f}}) {
        SaveLoad::Save(key.Key, stored);
        StartScreen();
        EXPECT_FLOAT_EQ(SaveLoad::Fetch(key), expected) << stored;
        EXPECT_FLOAT_EQ(Panel<ControlSetting>()->defaultSoldierPriceIncreasePercent, expected) << stored;
        EXPECT_FLOAT_EQ(SliderOf("Screen/Card/ControlPanel/Soldier price rise %")->value(), expected)
            << stored;
        // The old screen has to be gone before the next round builds another, so a frame runs
        // after Destroy.
        engine::Object::Destroy(root);
        Frames(1);
    }
}

TEST_F(SettingsTest, StoredHapticsOffStartOffAndTheVisibleButtonFlipsThem) {
    SaveLoad::Save("Control_defaultIsHapticOn", 0);
    StartScreen();
    // With -1 as default, a missing entry differs from both off (0) and on (1).
    const SaveKeys::Keys<int> key("Control_defaultIsHapticOn", -1);
    EXPECT_FALSE(engine::Haptics::enabled());
    EXPECT_FALSE(Child("Screen/Card/ControlPanel/Haptics/HapticOn")->activeSelf());
    EXPECT_TRUE(Child("Screen/Card/ControlPanel/Haptics/HapticOff")->activeSelf());

    // Each handler belongs to the button that shows the current state and switches to the opposite
    // one. This button is visible while haptics are off, so a click turns them on.
    Panel<ControlSetting>()->OnClickedHapticOfButton();
    EXPECT_TRUE(engine::Haptics::enabled());
    EXPECT_EQ(SaveLoad::Fetch(key), 1);
    Panel<ControlSetting>()->OnClickedHapticOnButton();
    EXPECT_FALSE(engine::Haptics::enabled());
    EXPECT_EQ(SaveLoad::Fetch(key), 0);
    EXPECT_TRUE(Child("Screen/Card/ControlPanel/Haptics/HapticOff")->activeSelf());
}

TEST_F(SettingsTest, TogglingTheAudioButtonFromOnLabelsItOffAndUnmutes) {
    // The database takes over the settings object, and the returned pointer is cast back to the
    // concrete type for use below.
    auto* sounds = static_cast<SoundSettings*>(
        engine::AssetDatabase::Add("test/Sounds", std::make_unique<SoundSettings>()));
    sounds->audioMixer = engine::AssetDatabase::Load<engine::AudioMixer>("Assets/Game/Audio/GameMixer.json");
    // Created inactive so that Settings can be assigned before the manager wakes. The button below
    // is built the same way, because it reads its image, label and colour once it is active.
    engine::GameObject* managerObject = engine::GameObject::CreateInactive("Sound", nullptr);
    auto* manager = managerObject->AddComponent<SoundManager>();
    manager->Settings = sounds;
    managerObject->SetActive(true);
    // Muted before the button wakes, since it takes its starting state from the sound.
    manager->SetMute(true);

    engine::GameObject* button = engine::GameObject::CreateInactive("AudioButton", nullptr);
    auto* image = button->AddComponent<engine::Image>();
    auto* label = button->AddComponent<engine::Text>();
    auto* toggle = button->AddComponent<AudioSetting>();
    toggle->image = image;
    toggle->_text = label;
    toggle->OffColor = engine::Color(0.5f, 0.5f, 0.5f);
    button->SetActive(true);
    ASSERT_TRUE(toggle->isOn) << "it wakes showing the muted sound";

    // Here isOn means muted: leaving it shows OFF, takes the off colour and lets the sound be
    // heard, and the second toggle mutes it again.
    toggle->Toggle();
    EXPECT_EQ(label->text(), "OFF");
    EXPECT_EQ(image->color(), toggle->OffColor);
    EXPECT_FALSE(sounds->isMute());
    EXPECT_FALSE(toggle->isOn);
    // The default of -1 tells a stored 0 from a preference that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AudioSetting::kMutePreference, -1), 0);
    toggle->Toggle();
    EXPECT_EQ(label->text(), "ON");
    EXPECT_TRUE(sounds->isMute());
}

TEST_F(SettingsTest, ALevelNumberWithLettersChangesNothingAndAWholeNumberIsSavedForTheReload) {
    StartScreen();
    SettingsShortcut::Instance->Open();
    // A frame runs so that the objects shown by Open are ready before the row is used.
    Frames(1);
    auto* level = Child("Screen/Card/Backdrop/LevelRow")->GetComponent<LevelNumber>();
    testing_support::LogCapture log;
    // The inputs are digits followed by letters, nothing, letters alone, a whole number below the
    // first level, and one too large for a 32-bit int. None of them may save a level or ask for a
    // reload.
    for (const char* bad : {"12a", "", "abc", "0", "99999999999"}) {
        level->OnValueChanged(bad);
    }
    EXPECT_EQ(SaveLoad::Fetch(SaveKeys::_level), 1);
    EXPECT_FALSE(level->settings->hasToReload);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"12a\" is not a whole number"));

    level->OnValueChanged("7");
    EXPECT_TRUE(level->settings->hasToReload);
    // Shows that the level was written to the file by the change itself, as the test never calls
    // SaveProgress.
    SaveLoad::Reload();
    EXPECT_EQ(SaveLoad::Fetch(SaveKeys::_level), 7);
}

TEST_F(SettingsTest, AFullResetDeletesTheSaveFileAndEveryStoredPreference) {
    engine::PlayerPrefs::SetInt("CurrentRealLevel", 4);
    SaveLoad::Save("Level", 4);
    // Puts a real file on disk, so that its absence after the reset means something.
    SaveLoad::SaveProgress();
    StartScreen();
    SettingsShortcut::Instance->Open();
    Frames(1);
    auto* reset = Child("Screen/Card/Confirm")->GetComponent<ResetData>();
    // The confirmation object is switched on by hand and given a frame, in place of the clicks
    // that would lead to it.
    Child("Screen/Card/Confirm")->SetActive(true);
    Frames(1);

    reset->ResetFullGame();
    EXPECT_FALSE(std::filesystem::exists(SaveLoad::GetPath()));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("CurrentRealLevel"));
    EXPECT_EQ(SaveLoad::Fetch(SaveKeys::_level), 1) << "nothing of the old progress is left to write back";
    EXPECT_TRUE(reset->settings->hasToReload);
}

TEST_F(SettingsTest, StoredDisplayChoicesApplyAtStartAndTheFrameCapCyclesThroughItsChoices) {
    engine::PlayerPrefs::SetInt(DisplaySetting::kReducedShakePreference, 1);
    // 45 is not among the choices 30, 60, 120 and 0, so the start has to fall back to 30.
    engine::PlayerPrefs::SetInt(DisplaySetting::kFrameRatePreference, 45);
    StartScreen();
    EXPECT_FLOAT_EQ(StressReceiver::ShakeScale, DisplaySetting::kReducedShakeScale);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30) << "a cap that is not a choice falls back";
    EXPECT_TRUE(
        Child("Screen/Card/DisplayPanel/ReducedShake/Switch")->GetComponent<engine::Toggle>()->isOn());

    auto* display = Panel<DisplaySetting>();
    // Starting from the fallback of 30, four steps go once round the choices and end at 30 again,
    // which is why the label checked afterwards reads 30 FPS. Each step is applied and stored at
    // once.
    for (int expected : {60, 120, 0, 30}) {
        display->NextFrameRate();
        EXPECT_EQ(engine::Application::targetFrameRate(), expected);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(DisplaySetting::kFrameRatePreference), expected);
    }
    EXPECT_EQ(Child("Screen/Card/DisplayPanel/FrameRate/FrameRateButton/Label")
                  ->GetComponent<engine::Text>()
                  ->text(),
              "30 FPS");

    // Switching the toggle from code has the same effect as a click: the full shake returns and
    // the preference is written.
    Child("Screen/Card/DisplayPanel/ReducedShake/Switch")->GetComponent<engine::Toggle>()->SetIsOn(false);
    EXPECT_FLOAT_EQ(StressReceiver::ShakeScale, 1.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(DisplaySetting::kReducedShakePreference), 0);
}

} // namespace

} // namespace game_tests
