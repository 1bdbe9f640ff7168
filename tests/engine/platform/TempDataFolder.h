#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/platform/Analytics.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/File.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SocialPlatform.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace platform_tests {

// Gives each test a fresh data folder and puts every platform singleton back afterwards, so no
// test sees another's files or the developer's real preferences.
class TempDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testing_support::MakeTempFolder("ll-platform");
        engine::DataFolder::SetOverride(folder_);
        engine::PlayerPrefs::Reload();
    }

    void TearDown() override {
        engine::File::SetFaultInjection(engine::FaultPoint::None);
        engine::PlayerPrefs::Reload();
        engine::Haptics::Set(nullptr);
        engine::Analytics::Set(nullptr);
        engine::Attribution::Set(nullptr);
        engine::SocialPlatform::Set(nullptr);
        engine::DataFolder::ClearOverride();
        std::filesystem::remove_all(folder_);
    }

    const std::filesystem::path& folder() const { return folder_; }
    testing_support::LogCapture& log() { return log_; }

private:
    std::filesystem::path folder_;
    testing_support::LogCapture log_;
};

// Sets or unsets an environment variable for one scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* previous = std::getenv(name)) {
            previous_ = previous;
            hadValue_ = true;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (hadValue_) {
            setenv(name_.c_str(), previous_.c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name_;
    std::string previous_;
    bool hadValue_ = false;
};

// True when text is as long as shape, has a digit wherever shape has '#' and equals it elsewhere.
// (std::regex trips GCC 12 warnings under the sanitizers.)
inline bool MatchesShape(std::string_view text, std::string_view shape) {
    if (text.size() != shape.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool matches = shape[i] == '#' ? (text[i] >= '0' && text[i] <= '9') : text[i] == shape[i];
        if (!matches) {
            return false;
        }
    }
    return true;
}

} // namespace platform_tests
