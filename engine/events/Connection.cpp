/*
 * Ends a subscription at most once, and quietly if its source is gone.
 */
#include "engine/events/Connection.h"

namespace engine {

void Connection::Disconnect() {
    if (auto source = source_.lock()) {
        source->Disconnect(id_);
    }
    source_.reset();
    id_ = 0;
}

} // namespace engine
