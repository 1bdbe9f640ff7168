/*
 * Holds the social platform in a function-local static pointer. Get fills an empty pointer with
 * the default, so Set with null takes effect at the next Get.
 */
#include "engine/platform/SocialPlatform.h"

#include <utility>

#include "engine/platform/JsonLinesSocialPlatform.h"

namespace engine {

namespace {

std::unique_ptr<ISocialPlatform>& Sink() {
    static std::unique_ptr<ISocialPlatform> sink;
    return sink;
}

} // namespace

void SocialPlatform::Set(std::unique_ptr<ISocialPlatform> sink) {
    // The previous service is destroyed here, which invalidates references from an earlier Get.
    Sink() = std::move(sink);
}

ISocialPlatform& SocialPlatform::Get() {
    std::unique_ptr<ISocialPlatform>& sink = Sink();
    if (!sink) {
        sink = std::make_unique<JsonLinesSocialPlatform>();
    }
    return *sink;
}

void SocialPlatform::Initialise() {
    Get().Initialise();
}

} // namespace engine
