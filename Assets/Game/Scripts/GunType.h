#pragma once

#include <cstdint>

// Kind of weapon and of the projectile it fires; also picks the hit effect.
enum class GunType : std::uint8_t {
    None = 0,
    Rifle = 1,
    Grenade = 2,
    RocketLauncher = 3,
    Tank = 4,
    MachineGun = 5,
    Sniper = 6,
    Revolver = 7,
};
