/*
 * Keeps one owned haptics backend in a static slot that Get() fills on demand.
 */
#include "engine/platform/Haptics.h"

#include <utility>

#include "engine/platform/LogHaptics.h"

namespace engine {

namespace {

std::unique_ptr<IHaptics>& Backend() {
    static std::unique_ptr<IHaptics> backend;
    return backend;
}

} // namespace

void Haptics::Set(std::unique_ptr<IHaptics> backend) {
    // The new backend inherits neither the initialisation nor the enabled setting of the old one.
    Backend() = std::move(backend);
}

IHaptics& Haptics::Get() {
    std::unique_ptr<IHaptics>& backend = Backend();
    if (!backend) {
        backend = std::make_unique<LogHaptics>();
    }
    return *backend;
}

} // namespace engine
