#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// PNG pictures of what is on screen.
class Screenshot {
public:
    // Writes RGBA pixels whose rows run bottom to top (OpenGL's order); false with `error` set.
    static bool WritePng(const std::filesystem::path& file, int width, int height,
                         const std::vector<uint8_t>& rgba, std::string& error);
    // Reads the current GL back buffer (width x height pixels from the bottom-left) into a PNG.
    static bool CaptureBackBuffer(const std::filesystem::path& file, int width, int height,
                                  std::string& error);
};

} // namespace engine
