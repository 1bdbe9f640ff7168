#include "engine/render/Screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

namespace engine {

bool Screenshot::WritePng(const std::filesystem::path& file, int width, int height,
                          const std::vector<uint8_t>& rgba, std::string& error) {
    const size_t row = static_cast<size_t>(width) * 4;
    if (width <= 0 || height <= 0 || rgba.size() != row * static_cast<size_t>(height)) {
        error = "no picture to write (" + std::to_string(width) + "x" + std::to_string(height) + ")";
        return false;
    }
    // A negative stride starting at the last row writes the rows top to bottom.
    const uint8_t* lastRow = rgba.data() + row * static_cast<size_t>(height - 1);
    if (stbi_write_png(file.string().c_str(), width, height, 4, lastRow, -static_cast<int>(row)) == 0) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

bool Screenshot::CaptureBackBuffer(const std::filesystem::path& file, int width, int height,
                                   std::string& error) {
    std::vector<uint8_t> pixels(static_cast<size_t>(std::max(width, 0)) *
                                static_cast<size_t>(std::max(height, 0)) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The window's alpha channel is whatever blending left there; a picture should be opaque.
    for (size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;
    }
    return WritePng(file, width, height, pixels, error);
}

} // namespace engine
