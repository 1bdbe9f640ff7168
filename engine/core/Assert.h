#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Assertions catch our own bugs, not bad data (bad data gets a recoverable message). The handler
// is replaceable so tests can observe a failed assertion instead of aborting.
using AssertHandler = std::function<void(std::string_view expression, std::string_view message,
                                         std::string_view file, int line)>;

AssertHandler SetAssertHandler(AssertHandler handler);
[[noreturn]] void AssertFailed(std::string_view expression, std::string_view message, std::string_view file,
                               int line);

} // namespace engine

#define LL_ASSERT(condition, message)                                                                        \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            ::engine::AssertFailed(#condition, message, __FILE__, __LINE__);                                 \
        }                                                                                                    \
    } while (false)
