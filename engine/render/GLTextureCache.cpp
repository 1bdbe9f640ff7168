/*
 * Loads image files into GL textures the first time they are asked for and hands out the same
 * texture afterwards. Get resolves the content path to a file, decodes it, turns the rows over and
 * uploads them with mipmaps. Failures are stored as well, as texture 0, so a bad path costs one
 * attempt and one warning.
 */
#include "engine/render/GLTextureCache.h"

#include <algorithm>
#include <vector>

#include <stb_image.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"

namespace engine {

GLTextureCache::~GLTextureCache() {
    for (auto& [path, texture] : textures_) {
        if (texture != 0) {
            glDeleteTextures(1, &texture);
        }
    }
}

GLuint GLTextureCache::Get(const std::string& contentPath) {
    if (auto found = textures_.find(contentPath); found != textures_.end()) {
        return found->second;
    }
    GLuint texture = 0;
    const std::string file = AssetDatabase::FileOf(contentPath).string();
    int width = 0;
    int height = 0;
    int channels = 0;
    // The 4 makes stb_image return RGBA whatever the file holds; channels receives the file's own
    // count and is not used.
    stbi_uc* pixels = file.empty() ? nullptr : stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        Log::Warning(
            "Texture " + contentPath + " could not be loaded (" +
            (file.empty() ? std::string("outside the content root") : std::string(stbi_failure_reason())) +
            "); drawing without it");
    } else {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Image rows run top to bottom; texture coordinates have v up.
        std::vector<stbi_uc> flipped(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        const size_t row = static_cast<size_t>(width) * 4;
        // With a height of 4, row 0 of the copy comes from image row 3 and row 3 from image row 0.
        for (int y = 0; y < height; ++y) {
            std::copy_n(pixels + static_cast<size_t>(height - 1 - y) * row, row,
                        flipped.data() + static_cast<size_t>(y) * row);
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
        // The minifying filter set next reads mipmaps, and without them the texture would be
        // incomplete.
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        stbi_image_free(pixels);
    }
    // Stored on failure too; the 0 found next time stops another load.
    textures_.emplace(contentPath, texture);
    return texture;
}

} // namespace engine
