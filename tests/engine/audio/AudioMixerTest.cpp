/*
 * Tests a mixer whose groups form a tree and whose exposed parameters set group levels by name.
 * GameMixer supplies a valid description, which tests load as it stands, refer to from a prefab,
 * or damage in one place. The tests follow a level from the mixer down to a source's gain, look
 * groups up by path, and check that a bad file is refused with the JSON path of the fault.
 */
#include "engine/audio/AudioMixer.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

#include "tests/engine/audio/AudioFixture.h"

namespace audio_tests {
namespace {

using engine::Json;

// The game's mixer: Master over SFX, UI and Music, each exposed.
Json GameMixer() {
    // The order of the groups matters to the broken-file cases, which address them by index: 0
    // Master, 1 SFX, 2 UI, 3 Music.
    return Json::parse(R"({"type": "AudioMixer", "fields": {
        "groups": [{"name": "Master"}, {"name": "SFX", "parent": "Master"}, {"name": "UI", "parent": "Master"},
                   {"name": "Music", "parent": "Master", "volume": -6}],
        "exposedParameters": [{"name": "volume", "group": "Master"}, {"name": "sfx", "group": "SFX"},
                              {"name": "ui", "group": "UI"}, {"name": "music", "group": "Music"}]}})");
}

class AudioMixerTest : public AudioFixture {
protected:
    // A fatal GoogleTest assertion can't be used in a function that returns a value, so a failed
    // load is only recorded here and each caller must assert that the pointer isn't null.
    engine::AudioMixer* LoadMixer() {
        Write("Mixer.json", GameMixer().dump());
        std::vector<engine::LoadError> errors;
        engine::AudioMixer* mixer = engine::AudioMixer::Load("Mixer.json", errors);
        EXPECT_NE(mixer, nullptr) << (errors.empty() ? "" : errors.front().ToString());
        return mixer;
    }
};

// The gain is read anew after each SetFloat without touching the source, so a level change must
// reach sources that are already routed.
TEST_F(AudioMixerTest, MasterAtMinus80SilencesASourceAndZeroRestoresIt) {
    engine::AudioMixer* mixer = LoadMixer();
    ASSERT_NE(mixer, nullptr);
    auto* source = engine::GameObject::Create("Shot")->AddComponent<engine::AudioSource>();
    source->volume = 0.5f;
    source->outputAudioMixerGroup = mixer->FindMatchingGroups("SFX").front();
    EXPECT_FLOAT_EQ(source->effectiveGain(), 0.5f);

    ASSERT_TRUE(mixer->SetFloat("volume", -80.0f));
    // The comparison is exact: -80 dB has to mean silence, where the plain formula would still
    // leave 0.5 * 0.0001 = 0.00005.
    EXPECT_EQ(source->effectiveGain(), 0.0f);
    ASSERT_TRUE(mixer->SetFloat("volume", 0.0f));
    EXPECT_FLOAT_EQ(source->effectiveGain(), 0.5f);

    // -40 dB is a factor of 10^(-40/20) = 0.01. With Master back at 0 dB, the gain is 0.5 * 0.01 *
    // 1 = 0.005.
    ASSERT_TRUE(mixer->SetFloat("sfx", -40.0f));
    EXPECT_NEAR(source->effectiveGain(), 0.005f, 1e-6f) << "groups multiply down the chain";
    source->mute = true;
    EXPECT_EQ(source->effectiveGain(), 0.0f);
}

TEST_F(AudioMixerTest, ParametersReadBackClampAndClear) {
    engine::AudioMixer* mixer = LoadMixer();
    ASSERT_NE(mixer, nullptr);
    float value = 1.0f;
    EXPECT_TRUE(mixer->GetFloat("music", value));
    EXPECT_FLOAT_EQ(value, -6.0f);
    // A level below the range is accepted and stored as -80, so the call still returns true.
    EXPECT_TRUE(mixer->SetFloat("music", -120.0f));
    EXPECT_TRUE(mixer->GetFloat("music", value));
    EXPECT_FLOAT_EQ(value, -80.0f);
    // Clearing drops the value set at run time and brings back the -6 dB written in the mixer
    // file.
    EXPECT_TRUE(mixer->ClearFloat("music"));
    EXPECT_TRUE(mixer->GetFloat("music", value));
    EXPECT_FLOAT_EQ(value, -6.0f);
    EXPECT_FALSE(mixer->SetFloat("Volume", 0.0f)) << "names are case-sensitive";
    EXPECT_FALSE(mixer->GetFloat("nothing", value));
}

TEST_F(AudioMixerTest, FindMatchingGroupsMatchesWholeNamesAlongThePath) {
    engine::AudioMixer* mixer = LoadMixer();
    ASSERT_NE(mixer, nullptr);
    // Turns the groups found into their full paths, so the checks below show where in the tree
    // each match sits.
    const auto paths = [&](const std::string& query) {
        std::vector<std::string> out;
        for (const engine::AudioMixerGroup* group : mixer->FindMatchingGroups(query)) {
            out.push_back(group->path());
        }
        return out;
    };
    EXPECT_EQ(paths("SFX"), std::vector<std::string>{"Master/SFX"});
    EXPECT_EQ(paths("Master/Music"), std::vector<std::string>{"Master/Music"});
    // Master is part of every path in this mixer, so the query returns the root and its three
    // children.
    EXPECT_EQ(paths("Master").size(), 4u);
    // Part of a name doesn't match, and neither do whole names given in the wrong order.
    EXPECT_TRUE(paths("SF").empty());
    EXPECT_TRUE(paths("Music/Master").empty());
}

TEST_F(AudioMixerTest, DataRoutesASourceToAGroupByName) {
    Write("Mixer.json", GameMixer().dump());
    Write("Coin.json", R"({"name": "Coin", "components": [{"type": "AudioSource", "fields": {
        "volume": 0.8, "outputAudioMixerGroup": {"asset": "Mixer.json", "group": "UI"}}}]})");
    // The mixer isn't loaded by hand here: loading the prefab has to pull it in through the asset
    // reference and find the group.
    std::vector<engine::LoadError> errors;
    engine::GameObject* prefab = engine::AssetDatabase::LoadPrefab("Coin.json", errors);
    ASSERT_NE(prefab, nullptr) << (errors.empty() ? "" : errors.front().ToString());
    auto* source = prefab->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(source->outputAudioMixerGroup);
    EXPECT_EQ(source->outputAudioMixerGroup->path(), "Master/UI");

    Write("Bad.json", R"({"name": "Bad", "components": [{"type": "AudioSource", "fields": {
        "outputAudioMixerGroup": {"asset": "Mixer.json", "group": "Voices"}}}]})");
    // Cleared so that the first error comes from the second load. A group that can't be found
    // fails the whole prefab instead of leaving the source without a route.
    errors.clear();
    EXPECT_EQ(engine::AssetDatabase::LoadPrefab("Bad.json", errors), nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().message.find("no group matching \"Voices\""), std::string::npos)
        << errors.front().ToString();
}

// Each case edits a fresh copy of the valid mixer in one place, so the first error must point at
// that edit.
TEST_F(AudioMixerTest, BrokenMixerFilesAreRefusedWithTheirPlace) {
    struct Case {
        const char* what;
        std::function<void(Json&)> breakIt;
        const char* path;
        const char* message;
    };
    // Renaming UI to SFX also leaves the "ui" parameter without its group, yet the first error
    // must be the duplicate name. The second-root case expects a path to "parent" although that
    // key has been erased. "Sfx" fails because group names are case-sensitive.
    const Case cases[] = {
        {"unknown parent", [](Json& j) { j["fields"]["groups"][2]["parent"] = "Main"; },
         "/fields/groups/2/parent", "no group \"Main\""},
        {"second root", [](Json& j) { j["fields"]["groups"][3].erase("parent"); }, "/fields/groups/3/parent",
         "only the first group is a root"},
        {"duplicate group", [](Json& j) { j["fields"]["groups"][2]["name"] = "SFX"; },
         "/fields/groups/2/name", "a second group is named \"SFX\""},
        {"parameter on no group", [](Json& j) { j["fields"]["exposedParameters"][1]["group"] = "Sfx"; },
         "/fields/exposedParameters/1/group", "no group \"Sfx\""},
        {"level out of range", [](Json& j) { j["fields"]["groups"][1]["volume"] = 40; },
         "/fields/groups/1/volume", "-80..20 dB"},
        {"letters in a number", [](Json& j) { j["fields"]["groups"][1]["volume"] = "-6dB"; },
         "/fields/groups/1/volume", "expected a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::LogCapture log;
        // Every case writes to the same file name, so the asset from the round before is unloaded
        // first.
        engine::AssetDatabase::UnloadAll();
        Json json = GameMixer();
        c.breakIt(json);
        Write("Mixer.json", json.dump());
        std::vector<engine::LoadError> errors;
        EXPECT_EQ(engine::AudioMixer::Load("Mixer.json", errors), nullptr);
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.front().path, c.path);
        EXPECT_NE(errors.front().message.find(c.message), std::string::npos) << errors.front().ToString();
    }
    engine::AssetDatabase::UnloadAll();
    // Forty characters end inside the opening objects, so the text can't be parsed and the load
    // stops with a single error.
    Write("Mixer.json", GameMixer().dump().substr(0, 40));
    std::vector<engine::LoadError> errors;
    EXPECT_EQ(engine::AudioMixer::Load("Mixer.json", errors), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("not valid JSON"), std::string::npos);
}

} // namespace
} // namespace audio_tests
