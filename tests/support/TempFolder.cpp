/*
 * Makes uniquely named temporary folders for tests.
 */
#include "tests/support/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace testing_support {

std::filesystem::path MakeTempFolder(std::string_view prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp replaces the X's inside pattern itself, so pattern holds the real folder path once
    // it succeeds.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot make a folder from " + pattern);
    }
    return pattern;
}

} // namespace testing_support
