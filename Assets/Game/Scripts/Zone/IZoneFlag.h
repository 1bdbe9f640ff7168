#pragma once

namespace Assets::Game::Scripts::Zone {

// The flag of one side of a zone; the capturable flag component implements it.
class IZoneFlag {
public:
    virtual ~IZoneFlag() = default;
    // destroyAfterFall false: switched off once down, so it can be raised again.
    virtual void FallTheFlag(bool destroyAfterFall) = 0;
    virtual void RaiseTheFlag() = 0;
};

} // namespace Assets::Game::Scripts::Zone
