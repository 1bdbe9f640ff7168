#pragma once

#include <cstdint>

// The mixer channel a sound plays through.
enum class SoundType : std::int32_t { SFX = 0, UI = 1, Music = 2 };
