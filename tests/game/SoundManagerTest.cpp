/*
 * Tests the sound settings, the manager that turns them into audio sources, and the one-shot
 * helpers, against the game's real mixer and clips. Each test fills a fresh settings asset, then
 * either drives the mixer through it directly or starts a manager that builds a source for each
 * entry. Results are read back as mixer decibels and as the state of the sources. Sounds meant to
 * exist from the start must be added before the manager starts; later ones go through its
 * registration call.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundExtensions.h"
#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundManager.h"
#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundSettings.h"
#include "Assets/Game/Scripts/SettingsRegistration.h"

#include "tests/game/GameFixture.h"
#include "tests/support/LogCapture.h"

namespace game_tests {

namespace {

using Assets::Game::Scripts::Managers::SoundManager::Scripts::SoundManager;
using Assets::Game::Scripts::Managers::SoundManager::Scripts::SoundSettings;

constexpr const char* kMixer = "Assets/Game/Audio/GameMixer.json";

// The game's mixer and a sound set of the game's clips, made in code.
class SoundManagerTest : public GameFixture {
protected:
    // The settings types are registered and the content root is set before the first load, because
    // the mixer path is relative to that root. The asset database takes ownership of the settings,
    // so the fixture keeps only a plain pointer.
    void SetUp() override {
        GameFixture::SetUp();
        RegisterSettingsTypes();
        engine::AssetDatabase::SetContentRoot(LL_CONTENT_ROOT);
        mixer = engine::AssetDatabase::Load<engine::AudioMixer>(kMixer);
        ASSERT_NE(mixer, nullptr);
        settings = static_cast<SoundSettings*>(
            engine::AssetDatabase::Add("test/SoundSettings", std::make_unique<SoundSettings>()));
        settings->audioMixer = mixer;
    }

    // Builds a sound by value and adds it to nothing; the caller passes it to the settings or to
    // the manager. A clip that fails to load is not reported here.
    Sound MakeSound(const std::string& name, SoundType type, const char* clip) const {
        Sound sound;
        sound.name = name;
        sound.type = type;
        sound.audioClip = engine::AssetDatabase::Load<engine::AudioClip>(clip);
        return sound;
    }

    SoundManager* StartManager() {
        // The object is made inactive so that the settings are in place before the manager wakes.
        // Activating it is what builds the sources, so they can be inspected as soon as this
        // returns, without a frame.
        engine::GameObject* object = engine::GameObject::CreateInactive("SoundManager", nullptr);
        auto* manager = object->AddComponent<SoundManager>();
        manager->Settings = settings;
        object->SetActive(true);
        return manager;
    }

    // Reads one exposed mixer parameter in decibels. An unknown name fails the test but does not
    // stop it, and the name is printed with the failure.
    float Parameter(const std::string& name) const {
        float decibels = 1.0f;
        EXPECT_TRUE(mixer->GetFloat(name, decibels)) << name;
        return decibels;
    }

    engine::AudioMixer* mixer = nullptr;
    SoundSettings* settings = nullptr;
};

TEST_F(SoundManagerTest, MutingSilencesTheMasterWhateverItsLevelAndUnmutingGivesTheLevelBack) {
    settings->masterVolume = 0.5f;
    settings->SetIsMute(true);
    EXPECT_FLOAT_EQ(Parameter("volume"), -80.0f);
    EXPECT_TRUE(settings->isMute());

    settings->SetIsMute(false);
    // A level maps to level * 80 - 80 decibels, so 0.5 gives -40 and a full level gives 0. Muting
    // forces -80 without losing the stored 0.5.
    EXPECT_FLOAT_EQ(Parameter("volume"), -40.0f);
}

TEST_F(SoundManagerTest, SetVolumeLeavesAParameterWhoseLevelIsZeroAsItIs) {
    // The value -12 is one that none of the levels passed below would produce, so finding it again
    // proves the master was skipped and not rewritten.
    ASSERT_TRUE(mixer->SetFloat("volume", -12.0f));
    // The arguments run master, effects, interface, music. A zero means "leave alone" here, while
    // a level of 1 writes 0 dB.
    settings->SetVolume(0.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(Parameter("volume"), -12.0f);
    EXPECT_FLOAT_EQ(Parameter("sfx"), 0.0f);
    EXPECT_FLOAT_EQ(Parameter("ui"), 0.0f);
    EXPECT_FLOAT_EQ(Parameter("music"), 0.0f);
}

TEST_F(SoundManagerTest, WhileMutedNeitherSetVolumeNorTheSlidersUnsilenceTheMaster) {
    settings->SetIsMute(true);
    settings->SetVolume(1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(Parameter("volume"), -80.0f);
    // The master level of 0.75 is remembered although the mute hides it: after unmuting, the mixer
    // shows 0.75 * 80 - 80 = -20. The other channels are written at once, muted or not.
    settings->SetLevels(0.75f, 0.0f, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(Parameter("volume"), -80.0f);
    EXPECT_FLOAT_EQ(Parameter("sfx"), -80.0f) << "the sliders reach silence, unlike SetVolume";
    EXPECT_FLOAT_EQ(Parameter("ui"), -40.0f);
    settings->SetIsMute(false);
    EXPECT_FLOAT_EQ(Parameter("volume"), -20.0f);
}

TEST_F(SoundManagerTest, PitchAndVolumeWritesAreClamped) {
    struct Case {
        float pitch, volume, storedPitch, storedVolume;
    };
    // Pitch is held within 0.1 to 3 and volume within 0 to 1. The first two rows cross the bounds
    // from both sides and the last lies inside and must be stored unchanged.
    for (const Case& c :
         {Case{5.0f, -1.0f, 3.0f, 0.0f}, Case{0.0f, 2.0f, 0.1f, 1.0f}, Case{1.5f, 0.25f, 1.5f, 0.25f}}) {
        Sound sound;
        sound.SetPitch(c.pitch);
        sound.SetVolume(c.volume);
        EXPECT_FLOAT_EQ(sound.pitch(), c.storedPitch) << c.pitch;
        EXPECT_FLOAT_EQ(sound.volume(), c.storedVolume) << c.volume;
    }
}

TEST_F(SoundManagerTest, EachChannelFindsItsGroupAndAnyOtherValueTheEffects) {
    EXPECT_EQ(settings->GetAudioMixerGroup(SoundType::Music)->path(), "Master/Music");
    EXPECT_EQ(settings->GetAudioMixerGroup(SoundType::UI)->path(), "Master/UI");
    EXPECT_EQ(settings->GetAudioMixerGroup(SoundType::SFX)->path(), "Master/SFX");
    // 7 is not one of the named channels, so the cast reaches the fallback branch.
    EXPECT_EQ(settings->GetAudioMixerGroup(static_cast<SoundType>(7))->path(), "Master/SFX");
}

TEST_F(SoundManagerTest, TheManagerGivesEverySoundARoutedSourceAndAppliesTheLevelsAFrameLater) {
    Sound music = MakeSound("MusicLoop", SoundType::Music, "Assets/Game/Audio/MusicLoop.json");
    // Looping, play on awake and volume are set before the sound is added, because the source
    // takes them over when the manager starts.
    music.loop = true;
    music.playOnAwake = true;
    music.SetVolume(0.5f);
    settings->Add(MakeSound("Shot", SoundType::SFX, "Assets/Game/Audio/Shot.json"));
    settings->Add(music);
    settings->musicVolume = 0.5f;

    SoundManager* manager = StartManager();
    ASSERT_EQ(manager->transform()->childCount(), 2);
    // Child sources follow the order of the settings, which lets index 0 stand for the shot and
    // index 1 for the music below.
    EXPECT_EQ(manager->transform()->GetChild(0)->gameObject()->name(), "Shot");
    // The source is read from the entry held by the settings, since that is the one the manager
    // fills in.
    const Sound& loop = (*settings)[1];
    ASSERT_TRUE(loop.source);
    EXPECT_TRUE(loop.source->isPlaying()) << "play on awake";
    EXPECT_TRUE(loop.source->loop);
    EXPECT_FLOAT_EQ(loop.source->volume, 0.5f);
    EXPECT_EQ(loop.source->outputAudioMixerGroup->path(), "Master/Music");
    EXPECT_FALSE((*settings)[0].source->isPlaying());

    // Starting the manager builds the sources but leaves the mixer untouched, so the music
    // parameter still reads 0. Once frames have run, the 0.5 level arrives as -40 dB.
    EXPECT_FLOAT_EQ(Parameter("music"), 0.0f) << "not before the next frame";
    Frames(2);
    EXPECT_FLOAT_EQ(Parameter("music"), -40.0f);
}

TEST_F(SoundManagerTest, PlayAndStopActOnTheFirstSoundOfTheNameAndWarnOfAnUnknownOne) {
    settings->Add(MakeSound("Coin", SoundType::SFX, "Assets/Game/Audio/Coin.json"));
    // A second entry of the same name is accepted; lookups by name simply stop at the first, so
    // this one stays silent.
    settings->Add(MakeSound("Coin", SoundType::SFX, "Assets/Game/Audio/Coin.json"));
    SoundManager* manager = StartManager();
    testing_support::LogCapture log;

    // The static call finds the running manager by itself, while the stop below goes through the
    // instance. Both must reach the same entry.
    SoundManager::PlaySound("Coin");
    EXPECT_TRUE((*settings)[0].source->isPlaying());
    EXPECT_FALSE((*settings)[1].source->isPlaying());
    manager->Stop("Coin");
    EXPECT_FALSE((*settings)[0].source->isPlaying());

    // Names are matched by case, so "coin" does not find "Coin". The miss is logged as a warning
    // and no source starts.
    manager->Play("coin");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Sound: coin not found!"));
    EXPECT_FALSE((*settings)[0].source->isPlaying());
}

TEST_F(SoundManagerTest, RegisteredSoundsPlayAndUnregisteredOnesAreGone) {
    SoundManager* manager = StartManager();
    // The manager is already running, so registering must also build the source at once; the sound
    // is played without a frame in between.
    manager->Register(MakeSound("Hit", SoundType::SFX, "Assets/Game/Audio/Hit.json"));
    ASSERT_NE(settings->Find("Hit"), nullptr);
    manager->Play("Hit");
    EXPECT_TRUE(settings->Find("Hit")->source->isPlaying());

    manager->Unregister("Hit");
    EXPECT_EQ(settings->Find("Hit"), nullptr);
    EXPECT_EQ(settings->Count(), 0);
}

TEST_F(SoundManagerTest, AnyButtonClickPlaysTheClickSoundAndNothingWithoutAManager) {
    settings->Add(MakeSound(SoundManager::kButtonClick, SoundType::UI, "Assets/Game/Audio/ButtonClick.json"));
    // With no manager yet, this click has nobody to play it. It is not saved up either: the source
    // is still silent after the manager starts.
    engine::Button::anyClick().Invoke();
    SoundManager* manager = StartManager();
    EXPECT_FALSE((*settings)[0].source->isPlaying());
    engine::Button::anyClick().Invoke();
    EXPECT_TRUE((*settings)[0].source->isPlaying());

    engine::Object::Destroy(manager->gameObject());
    // Destruction takes effect by the end of a frame, so one must run before the instance
    // reference reads as empty.
    Frames(1);
    EXPECT_FALSE(SoundManager::Instance);
    SoundManager::PlaySound(SoundManager::kShot); // no manager: nothing, no throw
}

TEST_F(SoundManagerTest, AOneShotSourcePlaysAtItsPlaceAndGoesOnceItsClipHasPlayed) {
    using Assets::Game::Scripts::Managers::SoundManager::Scripts::SoundExtensions;
    auto* clip = engine::AssetDatabase::Load<engine::AudioClip>("Assets/Game/Audio/Coin.json");
    ASSERT_NE(clip, nullptr);
    // The clip is loaded and valid, so the throw can only come from routing: the mixer group for a
    // channel is taken from the manager's settings.
    EXPECT_THROW(SoundExtensions::Play(clip, SoundType::UI, engine::Vector3::zero()), std::runtime_error)
        << "routing needs a sound manager";

    StartManager();
    engine::AudioSource* routed =
        SoundExtensions::Play(clip, SoundType::UI, engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(routed->isPlaying());
    EXPECT_EQ(routed->outputAudioMixerGroup->path(), "Master/UI");
    EXPECT_EQ(routed->transform()->position(), engine::Vector3(1.0f, 2.0f, 3.0f));

    // This variant takes no channel. It is held through a reference that turns empty on
    // destruction, since a plain pointer would dangle once the source removes itself.
    const engine::Ref<engine::AudioSource> shot = SoundExtensions::PlayOnShot(clip, engine::Vector3::zero());
    ASSERT_TRUE(shot);
    EXPECT_TRUE(shot->isPlaying());
    // The clip length is turned into frames at 60 per second. The 3 extra ones cover the fraction
    // lost in the cast and the removal itself.
    Frames(static_cast<int>(clip->length() * 60.0f) + 3);
    EXPECT_FALSE(shot) << "gone after " << clip->length() << " s";
}

} // namespace

} // namespace game_tests
