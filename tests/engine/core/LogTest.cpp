/*
 * Tests that log captures nest and that level names are read strictly. A capture collects lines
 * for as long as it lives, then hands logging back to the one before it.
 */
#include "engine/core/Log.h"

#include <optional>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

TEST(Log, CaptureSeesEveryLevelAndRestoresPreviousSink) {
    testing_support::LogCapture outer;
    {
        testing_support::LogCapture inner;
        engine::Log::Info("hello");
        engine::Log::Warning("careful");
        engine::Log::Error("broken");
        // Three lines went to the inner capture. The outer one must later hold only "after", which
        // shows that nothing reached both.
        ASSERT_EQ(inner.lines().size(), 3u);
        EXPECT_TRUE(inner.Contains(engine::LogLevel::Warning, "careful"));
        // Contains needs level and text to match in the same line.
        EXPECT_FALSE(inner.Contains(engine::LogLevel::Info, "careful"));
    }
    engine::Log::Info("after");
    ASSERT_EQ(outer.lines().size(), 1u);
    EXPECT_EQ(outer.lines()[0].text, "after");
}

TEST(Log, LevelsReadFromTheirNames) {
    struct Case {
        const char* text;
        std::optional<engine::LogLevel> level;
    };
    // "warn" and "warning" mean the same level, but "Debug" fails because names are
    // case-sensitive.
    const Case cases[] = {{"error", engine::LogLevel::Error},
                          {"warn", engine::LogLevel::Warning},
                          {"warning", engine::LogLevel::Warning},
                          {"info", engine::LogLevel::Info},
                          {"debug", engine::LogLevel::Debug},
                          {"Debug", std::nullopt},
                          {"", std::nullopt},
                          {"verbose", std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(engine::ParseLogLevel(c.text), c.level) << c.text;
    }
    EXPECT_STREQ(engine::ToString(engine::LogLevel::Debug), "debug");
}
