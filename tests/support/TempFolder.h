#pragma once

#include <filesystem>
#include <string_view>

namespace testing_support {

// A new, empty folder under the system's temporary directory, named "<prefix>-XXXXXX" so tests
// running in parallel never share one. Throws when it cannot be made; the caller removes it.
std::filesystem::path MakeTempFolder(std::string_view prefix);

} // namespace testing_support
