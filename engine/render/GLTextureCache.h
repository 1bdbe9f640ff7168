#pragma once

#include <map>
#include <string>

#include <epoxy/gl.h>

namespace engine {

// PNG textures by content path, decoded with stb_image on first use, mipmapped and repeating.
// A file that cannot be read is reported once and then drawn untextured. Needs a current GL
// context; owns the GL textures.
class GLTextureCache {
public:
    GLTextureCache() = default;
    ~GLTextureCache();
    GLTextureCache(const GLTextureCache&) = delete;
    GLTextureCache& operator=(const GLTextureCache&) = delete;

    // The texture for a content path, or 0 when it could not be loaded.
    GLuint Get(const std::string& contentPath);

private:
    std::map<std::string, GLuint> textures_;
};

} // namespace engine
