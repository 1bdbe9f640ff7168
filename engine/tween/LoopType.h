#pragma once

namespace engine {

// How a looping tween starts its next loop: from the start again, or playing the last loop back.
enum class LoopType { Restart, Yoyo };

} // namespace engine
