#pragma once

namespace engine {

// The pulses the game asks for; each backend maps them to what its hardware can do.
enum class HapticType { Selection, Light, Medium, Heavy, Success, Warning, Failure };

const char* ToString(HapticType type);

} // namespace engine
