/*
 * Checks the event sinks that write one JSON object per line into the data folder, and that the
 * analytics sink can be replaced. Events go in through static calls, and the tests read the
 * resulting file back line by line. Awkward text is sent along to show that no content can break a
 * line or the JSON.
 */
#include <sstream>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Analytics.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/File.h"
#include "engine/platform/JsonLinesAnalytics.h"
#include "engine/platform/SocialPlatform.h"

#include "tests/engine/platform/TempDataFolder.h"

namespace {

using nlohmann::json;

class EventSinksTest : public platform_tests::TempDataFolder {
protected:
    // Every line must parse by itself; an unparseable one fails the test.
    std::vector<json> Lines(const char* fileName) const {
        std::vector<json> lines;
        // A missing file reads as empty and gives no lines, which the size checks in the tests
        // then catch.
        std::istringstream text(engine::File::ReadAllText(folder() / fileName).value_or(""));
        for (std::string line; std::getline(text, line);) {
            // With exceptions off, bad JSON yields a discarded value. It is reported and still
            // stored, so the line count stays true.
            json parsed = json::parse(line, nullptr, false);
            EXPECT_FALSE(parsed.is_discarded()) << line;
            lines.push_back(std::move(parsed));
        }
        return lines;
    }
};

// Holds what JSON must escape, plus a lone 0xC3, which starts a two-byte UTF-8 character that
// never ends. The library's dump throws on such a byte by default.
const std::string kAwkward = "say \"hi\"\nnext line\t\\ and bad utf-8 \xC3";

TEST_F(EventSinksTest, AnalyticsWritesOneLinePerEvent) {
    engine::Analytics::ProgressionEvent("Complete", "Level Complete!");
    engine::Analytics::ProgressionEvent("Start", kAwkward);

    const std::vector<json> lines = Lines("analytics.jsonl");
    // A newline written unescaped would split the second event and raise this count.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["kind"], "ProgressionEvent");
    EXPECT_EQ(lines[0]["status"], "Complete");
    EXPECT_EQ(lines[0]["name"], "Level Complete!");
    // Only the start is compared, which leaves open what becomes of the bad byte.
    EXPECT_TRUE(lines[1]["name"].get<std::string>().starts_with("say \"hi\"\nnext line\t\\"));
    EXPECT_TRUE(platform_tests::MatchesShape(lines[0]["time"].get<std::string>(), "####-##-##T##:##:##.###Z"))
        << lines[0]["time"];
}

TEST_F(EventSinksTest, AttributionWritesNameAndValues) {
    engine::Attribution::CustomEvent("Game Started", {{"level", "3"}, {kAwkward, kAwkward}});
    engine::Attribution::CustomEvent("Level Complete!", {});

    const std::vector<json> lines = Lines("attribution.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["kind"], "CustomEvent");
    EXPECT_EQ(lines[0]["name"], "Game Started");
    EXPECT_EQ(lines[0]["values"]["level"], "3");
    // The awkward text is used as a key too. Counting the values shows that it was kept without
    // fixing how it is spelled.
    EXPECT_EQ(lines[0]["values"].size(), 2u);
    // An event without values still carries an empty object, not null.
    EXPECT_EQ(lines[1]["values"], json::object());
}

TEST_F(EventSinksTest, SocialPlatformRecordsInitialisation) {
    engine::SocialPlatform::Initialise();
    const std::vector<json> lines = Lines("social.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["kind"], "Initialise");
}

TEST_F(EventSinksTest, SetReplacesTheSink) {
    // Writes into a vector owned by the test, because the recorder itself is handed over to
    // Analytics.
    struct Recorder : engine::IAnalytics {
        std::vector<std::string>* names;
        explicit Recorder(std::vector<std::string>* target) : names(target) {}
        void ProgressionEvent(std::string, std::string name) override { names->push_back(std::move(name)); }
    };
    std::vector<std::string> names;
    engine::Analytics::Set(std::make_unique<Recorder>(&names));
    engine::Analytics::ProgressionEvent("Complete", "Level 1");
    EXPECT_EQ(names, std::vector<std::string>{"Level 1"});
    // The usual file must not appear, so the replaced sink received nothing.
    EXPECT_FALSE(engine::File::Exists(folder() / engine::JsonLinesAnalytics::kFileName));
}

} // namespace
