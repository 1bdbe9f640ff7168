#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

// Gives the sky one of three looks, cycling with the current level.
class SkyScript : public engine::Behaviour {
public:
    static constexpr int kLookCount = 3;

    engine::Ref<engine::Renderer> MRenderer; // found on this object when the scene starts
    engine::Ref<engine::Material> mat1;
    engine::Ref<engine::Material> mat2;
    engine::Ref<engine::Material> mat3;

    // Without a level manager or a renderer the sky keeps its material.
    void Start() override;
};
