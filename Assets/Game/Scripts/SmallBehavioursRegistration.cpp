/*
 * Describes a handful of independent scene behaviours to the engine's type registry by name, base,
 * fields and operations. A single guarded function does it all, with the engine's own types
 * registered ahead of the game's. The strings are separate from the C++ identifiers, so renaming a
 * member in code leaves its registered name as it was.
 */
#include "Assets/Game/Scripts/SmallBehavioursRegistration.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Once.h"
#include "engine/events/EventSerializer.h"

#include "Assets/Game/Scripts/AlignToGround.h"
#include "Assets/Game/Scripts/ColorProperty.h"
#include "Assets/Game/Scripts/Drag.h"
#include "Assets/Game/Scripts/EngineTypes.h"
#include "Assets/Game/Scripts/ParticlePlayer.h"
#include "Assets/Game/Scripts/ParticleSpawner.h"
#include "Assets/Game/Scripts/SkyScript.h"
#include "Assets/Game/Scripts/Zelkor/SaveLoadManager/TestLogic.h"

void RegisterSmallBehaviourTypes() {
    static engine::Once once;
    // The static guard outlives the call, so a second call returns here before registering
    // anything twice.
    if (!once.First()) {
        return;
    }
    // Comes first because the types below build on engine::Behaviour and hold fields of engine
    // types.
    RegisterEngineTypesForGame();

    engine::Register<AlignToGround>("AlignToGround")
        .Base<engine::Behaviour>()
        .Field("OnDemand", &AlignToGround::OnDemand)
        .Field("groundMask", &AlignToGround::groundMask)
        .Field("backLeft", &AlignToGround::backLeft)
        .Field("backRight", &AlignToGround::backRight)
        .Field("frontLeft", &AlignToGround::frontLeft)
        .Field("frontRight", &AlignToGround::frontRight)
        .Field("upDir", &AlignToGround::upDir)
        .Operation("AlignGround", &AlignToGround::AlignGround);
    engine::Register<ColorProperty>("ColorProperty")
        .Base<engine::Behaviour>()
        .Field("baseColorId", &ColorProperty::baseColorId)
        .Field("color", &ColorProperty::color)
        .Field("renderer", &ColorProperty::renderer)
        .Field("materialIndex", &ColorProperty::materialIndex)
        .Operation("SetProperty", &ColorProperty::SetProperty)
        .Operation("ChangeColor", &ColorProperty::ChangeColor);
    // XY and YX are separate values, as are the other swapped pairs, so the order of the letters
    // matters. The enum is registered ahead of Drag, whose _useAxis field belongs with it.
    engine::RegisterEnum<Drag::Axis>("Drag.Axis", {{"X", Drag::Axis::X},
                                                   {"Y", Drag::Axis::Y},
                                                   {"Z", Drag::Axis::Z},
                                                   {"XY", Drag::Axis::XY},
                                                   {"XZ", Drag::Axis::XZ},
                                                   {"YZ", Drag::Axis::YZ},
                                                   {"YX", Drag::Axis::YX},
                                                   {"ZX", Drag::Axis::ZX},
                                                   {"ZY", Drag::Axis::ZY}});
    engine::Register<Drag>("Drag")
        .Base<engine::Behaviour>()
        .Field("_useAxis", &Drag::_useAxis)
        .Field("sensitivity", &Drag::sensitivity)
        .Field("OnDrag", &Drag::OnDrag)
        .Operation("SetSensitivity", &Drag::SetSensitivity);
    // PlayParticle is cast to the form without parameters because a bare member pointer to an
    // overloaded name would be ambiguous. Only that form is registered under this name.
    engine::Register<ParticlePlayer>("ParticlePlayer")
        .Base<engine::Behaviour>()
        .Field("SetParentNull", &ParticlePlayer::SetParentNull)
        .Field("Particles", &ParticlePlayer::Particles)
        .Operation("PlayParticle", static_cast<void (ParticlePlayer::*)()>(&ParticlePlayer::PlayParticle));
    engine::Register<ParticleSpawner>("ParticleSpawner")
        .Base<engine::Behaviour>()
        .Field("ParticlePlayPoint", &ParticleSpawner::ParticlePlayPoint);
    // MRenderer is left out since SkyScript::Start looks it up on the object and overwrites
    // whatever it held.
    engine::Register<SkyScript>("SkyScript")
        .Base<engine::Behaviour>()
        .Field("mat1", &SkyScript::mat1)
        .Field("mat2", &SkyScript::mat2)
        .Field("mat3", &SkyScript::mat3);
    engine::Register<Zelkor::SaveLoadManager::TestLogic>("TestLogic")
        .Base<engine::Behaviour>()
        .Field("TestText", &Zelkor::SaveLoadManager::TestLogic::TestText);
}
