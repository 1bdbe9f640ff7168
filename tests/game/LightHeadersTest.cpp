// The component, event and asset headers know the JSON library only by its forward declarations;
// the full library (a six-figure line count per file) is for the files that read data or register
// fields, through the <Type>Serializer.h headers. This file includes such headers first and
// refuses to compile once one of them pulls the library in again.
#include "engine/anim/ColorGradient.h"
#include "engine/anim/ParticleRange.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/LoadContext.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/events/Event.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

#include "Assets/Game/Scripts/EventCallback.h"
#include "Assets/Game/Scripts/GameEvent.h"
#include "Assets/Game/Scripts/Humans/Player/GroupControllerPlayer.h"
#include "Assets/Game/Scripts/Managers/UI_Manager/UMGameplay.h"

#ifdef INCLUDE_NLOHMANN_JSON_HPP_
#error "a component or asset header includes nlohmann/json.hpp; move its serializer into a <Type>Serializer.h"
#endif

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/physics/RigidbodyConstraintsSerializer.h"

namespace {

// The compile-time check above is the guard; this only runs so ctest lists it.
TEST(LightHeaders, ASerializerHeaderGivesItsTypeItsOwnReader) {
    EXPECT_EQ(engine::Serializer<engine::RigidbodyConstraints>::TypeName(), "RigidbodyConstraints");
}

} // namespace
