#pragma once

#include <string>

namespace engine {

class Scene;

// Builds scene files ({"objects": [...]}) through the object builder.
class SceneLoader {
public:
    // Installs this loader as the SceneManager's builder.
    static void Install();
    static bool Build(Scene& scene, const std::string& path, std::string& error);
};

} // namespace engine
