/*
 * Makes clips, animator controllers, animators and particle systems known to the engine's type
 * registry by name, and hooks their per-frame work into the player loop. RegisterAnimTypes is the
 * single way in: it registers the base types, then the three groups, and finally adds the two
 * systems. Within each group the enums and small structs come before the types that hold them. The
 * strings are the names that content files use, so renaming a C++ member is harmless while
 * changing its string breaks existing content.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ColorGradientSerializer.h"
#include "engine/anim/ParticleRangeSerializer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/BaseTypes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Once.h"
#include "engine/time/PlayerLoop.h"

namespace engine {

namespace {

// Goes from the inside out: enums and keyframes first, then curves and events, and last the clip
// that holds lists of both.
void RegisterClipTypes() {
    RegisterEnum<TransformProperty>("TransformProperty", {{"Position", TransformProperty::Position},
                                                          {"Rotation", TransformProperty::Rotation},
                                                          {"Scale", TransformProperty::Scale}});
    // Only the listed names can be matched to a value, so a new enum constant needs its own entry
    // here before content can use it. The same goes for the other enums in this file.
    RegisterEnum<CurveInterpolation>("CurveInterpolation", {{"Linear", CurveInterpolation::Linear},
                                                            {"Smooth", CurveInterpolation::Smooth}});
    Register<AnimationKeyframe>("AnimationKeyframe")
        .Field("time", &AnimationKeyframe::time)
        .Field("value", &AnimationKeyframe::value);
    // A curve finds its target by a path string and a property rather than by an object reference,
    // so the clip itself holds no link to a particular scene object.
    Register<TransformCurve>("TransformCurve")
        .Field("path", &TransformCurve::path)
        .Field("property", &TransformCurve::property)
        .Field("interpolation", &TransformCurve::interpolation)
        .Field("keys", &TransformCurve::keys);
    // An event names its function as a string and carries one int, one float and one string beside
    // it, whichever of them the function needs.
    Register<AnimationEvent>("AnimationEvent")
        .Field("time", &AnimationEvent::time)
        .Field("frame", &AnimationEvent::frame)
        .Field("function", &AnimationEvent::function)
        .Field("intParameter", &AnimationEvent::intParameter)
        .Field("floatParameter", &AnimationEvent::floatParameter)
        .Field("stringParameter", &AnimationEvent::stringParameter);
    Register<AnimationClip>("AnimationClip")
        .Field("frameRate", &AnimationClip::frameRate)
        .Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("curves", &AnimationClip::curves)
        .Field("events", &AnimationClip::events);
}

// Follows the nesting of a controller: parameters and conditions, then transitions and states,
// then the layers that hold those, then the controller, and finally the component that plays it.
void RegisterControllerTypes() {
    RegisterEnum<AnimatorParameterType>("AnimatorParameterType",
                                        {{"Float", AnimatorParameterType::Float},
                                         {"Int", AnimatorParameterType::Int},
                                         {"Bool", AnimatorParameterType::Bool},
                                         {"Trigger", AnimatorParameterType::Trigger}});
    RegisterEnum<AnimatorConditionMode>("AnimatorConditionMode",
                                        {{"If", AnimatorConditionMode::If},
                                         {"IfNot", AnimatorConditionMode::IfNot},
                                         {"Greater", AnimatorConditionMode::Greater},
                                         {"Less", AnimatorConditionMode::Less},
                                         {"Equals", AnimatorConditionMode::Equals},
                                         {"NotEqual", AnimatorConditionMode::NotEqual}});
    // A state's loop setting has three values instead of a bool, so that besides looping or
    // playing once it can leave the choice to its clip, which has a loop flag of its own.
    RegisterEnum<AnimatorLoop>(
        "AnimatorLoop",
        {{"FromClip", AnimatorLoop::FromClip}, {"Loop", AnimatorLoop::Loop}, {"Once", AnimatorLoop::Once}});
    Register<AnimatorParameter>("AnimatorParameter")
        .Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("defaultFloat", &AnimatorParameter::defaultFloat)
        .Field("defaultInt", &AnimatorParameter::defaultInt)
        .Field("defaultBool", &AnimatorParameter::defaultBool);
    // The condition names its parameter by string and has a single threshold for all modes, so a
    // comparison with an Int parameter uses this same field.
    Register<AnimatorCondition>("AnimatorCondition")
        .Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("threshold", &AnimatorCondition::threshold);
    Register<AnimatorTransition>("AnimatorTransition")
        .Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("hasExitTime", &AnimatorTransition::hasExitTime)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("duration", &AnimatorTransition::duration)
        .Field("offset", &AnimatorTransition::offset)
        .Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
    // Speed and cycle offset each come as a pair, a fixed number and the name of a parameter, so
    // content can set either one as a constant or tie it to a value that changes at run time.
    Register<AnimatorState>("AnimatorState")
        .Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed)
        .Field("speedParameter", &AnimatorState::speedParameter)
        .Field("loop", &AnimatorState::loop)
        .Field("cycleOffset", &AnimatorState::cycleOffset)
        .Field("cycleOffsetParameter", &AnimatorState::cycleOffsetParameter);
    Register<AnimatorLayer>("AnimatorLayer")
        .Field("name", &AnimatorLayer::name)
        .Field("weight", &AnimatorLayer::weight)
        .Field("defaultState", &AnimatorLayer::defaultState)
        .Field("states", &AnimatorLayer::states)
        .Field("transitions", &AnimatorLayer::transitions);
    // Only the parameters and layers are content. Code that builds a controller by hand fills the
    // same two and then calls Prepare, as the squad benchmark does.
    Register<AnimatorController>("AnimatorController")
        .Field("parameters", &AnimatorController::parameters)
        .Field("layers", &AnimatorController::layers);
    // The controller field is a pointer to a shared object, not a copy, so many animators can play
    // the same one. Operations expose methods by name in the way fields expose data. Each is
    // passed as a plain member pointer, so adding an overload to one of these methods would make
    // its line ambiguous and call for a cast.
    Register<Animator>("Animator")
        .Base<Behaviour>()
        .Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable)
        .Operation("SetTrigger", &Animator::SetTrigger)
        .Operation("ResetTrigger", &Animator::ResetTrigger)
        .Operation("SetBool", &Animator::SetBool)
        .Operation("SetInteger", &Animator::SetInteger)
        .Operation("SetFloat", &Animator::SetFloat)
        .Operation("Play", &Animator::Play)
        .Operation("CrossFade", &Animator::CrossFade)
        .Operation("Rebind", &Animator::Rebind);
}

// The particle system is split into modules. Each is registered as a type of its own, before the
// component that has them as members.
void RegisterParticleTypes() {
    RegisterEnum<ParticleSystemSimulationSpace>(
        "ParticleSystemSimulationSpace",
        {{"Local", ParticleSystemSimulationSpace::Local}, {"World", ParticleSystemSimulationSpace::World}});
    RegisterEnum<ParticleSystemStopAction>("ParticleSystemStopAction",
                                           {{"None", ParticleSystemStopAction::None},
                                            {"Disable", ParticleSystemStopAction::Disable},
                                            {"Destroy", ParticleSystemStopAction::Destroy},
                                            {"Callback", ParticleSystemStopAction::Callback}});
    RegisterEnum<ParticleShapeType>("ParticleShapeType", {{"Sphere", ParticleShapeType::Sphere},
                                                          {"Hemisphere", ParticleShapeType::Hemisphere},
                                                          {"Cone", ParticleShapeType::Cone}});
    // Main is the one module without an enabled field; emission, shape, colour and size over
    // lifetime can each be switched off separately.
    Register<ParticleMainModule>("ParticleMainModule")
        .Field("duration", &ParticleMainModule::duration)
        .Field("looping", &ParticleMainModule::looping)
        .Field("playOnAwake", &ParticleMainModule::playOnAwake)
        .Field("startLifetime", &ParticleMainModule::startLifetime)
        .Field("startSpeed", &ParticleMainModule::startSpeed)
        .Field("startSize", &ParticleMainModule::startSize)
        .Field("startColor", &ParticleMainModule::startColor)
        .Field("gravityModifier", &ParticleMainModule::gravityModifier)
        .Field("simulationSpace", &ParticleMainModule::simulationSpace)
        .Field("useUnscaledTime", &ParticleMainModule::useUnscaledTime)
        .Field("maxParticles", &ParticleMainModule::maxParticles)
        .Field("stopAction", &ParticleMainModule::stopAction);
    // Registered ahead of the emission module, which keeps a list of bursts beside its steady
    // rate.
    Register<ParticleBurst>("ParticleBurst")
        .Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count);
    Register<ParticleEmissionModule>("ParticleEmissionModule")
        .Field("enabled", &ParticleEmissionModule::enabled)
        .Field("rateOverTime", &ParticleEmissionModule::rateOverTime)
        .Field("bursts", &ParticleEmissionModule::bursts);
    Register<ParticleShapeModule>("ParticleShapeModule")
        .Field("enabled", &ParticleShapeModule::enabled)
        .Field("shapeType", &ParticleShapeModule::shapeType)
        .Field("radius", &ParticleShapeModule::radius)
        .Field("angle", &ParticleShapeModule::angle);
    Register<GradientColorKey>("GradientColorKey")
        .Field("time", &GradientColorKey::time)
        .Field("color", &GradientColorKey::color);
    Register<ParticleColorOverLifetimeModule>("ParticleColorOverLifetimeModule")
        .Field("enabled", &ParticleColorOverLifetimeModule::enabled)
        .Field("gradient", &ParticleColorOverLifetimeModule::gradient);
    Register<ParticleSizeOverLifetimeModule>("ParticleSizeOverLifetimeModule")
        .Field("enabled", &ParticleSizeOverLifetimeModule::enabled)
        .Field("start", &ParticleSizeOverLifetimeModule::start)
        .Field("end", &ParticleSizeOverLifetimeModule::end);
    // The modules are nested fields, so in content a setting such as duration sits inside main and
    // not directly on the component. Particles themselves are not registered, only the settings
    // that produce them.
    Register<ParticleSystem>("ParticleSystem")
        .Base<Behaviour>()
        .Field("main", &ParticleSystem::main)
        .Field("emission", &ParticleSystem::emission)
        .Field("shape", &ParticleSystem::shape)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("Clear", &ParticleSystem::Clear)
        .Operation("Emit", &ParticleSystem::Emit);
}

} // namespace

// Can be called from several places, since calls after the first return at once. Without that
// guard the two systems at the end would be added again on every call. The guard lasts for the
// whole process, so calling this after PlayerLoop::ResetState adds nothing either.
void RegisterAnimTypes() {
    static engine::Once once;
    if (!once.First()) {
        return;
    }
    // Must come first: Animator and ParticleSystem both name Behaviour as their base.
    RegisterBaseTypes();
    RegisterClipTypes();
    RegisterControllerTypes();
    RegisterParticleTypes();
    // Both systems run in the same phase, and the numbers 20 and 30 give their order within it.
    // Each is one static function that handles all its components in a single call, so neither
    // component needs an Update of its own for this.
    PlayerLoop::AddSystem(LoopPhase::AfterUpdate, 20, "animation", &Animator::AdvanceAll);
    PlayerLoop::AddSystem(LoopPhase::AfterUpdate, 30, "particles", &ParticleSystem::SimulateAll);
}

} // namespace engine
