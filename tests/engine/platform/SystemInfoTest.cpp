/*
 * Checks the reported memory size, its override, and the platform and device model.
 */
#include "engine/platform/SystemInfo.h"

#include <gtest/gtest.h>

namespace {

using engine::SystemInfo;

TEST(SystemInfo, MemoryComesFromTheMachineUnlessOverridden) {
    const int measured = SystemInfo::systemMemorySize();
    EXPECT_GT(measured, 64);

    SystemInfo::SetSystemMemorySizeOverride(1024);
    EXPECT_EQ(SystemInfo::systemMemorySize(), 1024);
    // Zero lifts the override. It is static state, so leaving it set would change the figure for
    // later tests.
    SystemInfo::SetSystemMemorySizeOverride(0);
    EXPECT_EQ(SystemInfo::systemMemorySize(), measured);
}

TEST(SystemInfo, DescribesThisBuild) {
    EXPECT_EQ(SystemInfo::platform(), engine::RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
}

} // namespace
