#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"

TEST(Log, CaptureSeesEveryLevelAndRestoresPreviousSink) {
    testing_support::LogCapture outer;
    {
        testing_support::LogCapture inner;
        engine::Log::Info("hello");
        engine::Log::Warning("careful");
        engine::Log::Error("broken");
        ASSERT_EQ(inner.lines().size(), 3u);
        EXPECT_TRUE(inner.Contains(engine::LogLevel::Warning, "careful"));
        EXPECT_FALSE(inner.Contains(engine::LogLevel::Info, "careful"));
    }
    engine::Log::Info("after");
    ASSERT_EQ(outer.lines().size(), 1u);
    EXPECT_EQ(outer.lines()[0].text, "after");
}
