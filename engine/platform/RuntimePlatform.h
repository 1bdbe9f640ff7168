#pragma once

namespace engine {

// The operating system a build targets.
enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

const char* ToString(RuntimePlatform platform);

} // namespace engine
