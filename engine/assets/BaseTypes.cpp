/*
 * Registers the built-in object types by name, once per run, and then installs the scene loader.
 */
#include "engine/assets/BaseTypes.h"

#include "engine/assets/SceneLoader.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Once.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void RegisterBaseTypes() {
    static engine::Once once;
    if (!once.First()) {
        return;
    }
    // Component comes before Transform and Behaviour, which name it as their base. The null create
    // functions leave Component and Behaviour as bases that cannot be made by name.
    Register<GameObject>("GameObject").Operation("SetActive", &GameObject::SetActive);
    Register<Component>("Component").SetCreate(nullptr);
    Register<Transform>("Transform").Base<Component>();
    Register<Behaviour>("Behaviour")
        .Base<Component>()
        .SetCreate(nullptr)
        .Operation("SetEnabled", &Behaviour::SetEnabled);
    SceneLoader::Install();
}

} // namespace engine
