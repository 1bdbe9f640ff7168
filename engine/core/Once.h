#pragma once

#include <utility>

namespace engine {

// The guard of an idempotent registration table: First() is true on the first call only. It is
// spent before the table runs, so a table reached again through another while it runs returns.
//     static engine::Once once;
//     if (!once.First()) { return; }
class Once {
public:
    bool First() { return !std::exchange(spent_, true); }

private:
    bool spent_ = false;
};

} // namespace engine
