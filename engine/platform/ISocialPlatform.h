#pragma once

namespace engine {

// The social platform service; the game only initialises it.
class ISocialPlatform {
public:
    virtual ~ISocialPlatform() = default;

    virtual void Initialise() = 0;
};

} // namespace engine
