/*
 * Describes the render module's enumerations, assets and components to the type registry, tying
 * each name to a member pointer. A guard lets the body run once, and the base types go in before
 * anything here. Enumerations and SubMesh precede the classes whose fields use them, and Renderer
 * precedes the two classes derived from it, so keep that order when adding a type. Fields point
 * straight at the members, so access through them runs no setter; operations name the methods that
 * carry out the extra work.
 */
#include "engine/render/RenderTypes.h"

#include "engine/assets/BaseTypes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Once.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshSerializer.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/Renderer.h"

namespace engine {

// One body: it is the friend that may name the classes' private fields.
void RegisterRenderTypes() {
    static engine::Once once;
    // Later calls leave here, so any code that needs these types can ask for them without
    // registering them twice.
    if (!once.First()) {
        return;
    }
    RegisterBaseTypes();
    // The strings are separate from the C++ names: renaming an enumerator leaves its registered
    // name as it was, and a new enumerator is unknown to the registry until it is listed here.
    RegisterEnum<CameraClearFlags>("CameraClearFlags", {{"SolidColor", CameraClearFlags::SolidColor},
                                                        {"Depth", CameraClearFlags::Depth},
                                                        {"Nothing", CameraClearFlags::Nothing}});
    RegisterEnum<LightType>("LightType", {{"Directional", LightType::Directional}});
    RegisterEnum<LinePattern>(
        "LinePattern",
        {{"Solid", LinePattern::Solid}, {"Dashed", LinePattern::Dashed}, {"Dotted", LinePattern::Dotted}});
    RegisterEnum<LineAlignment>("LineAlignment",
                                {{"View", LineAlignment::View}, {"Flat", LineAlignment::Flat}});
    // A plain pair of public members, registered ahead of Mesh, whose subMeshes field refers to
    // it.
    Register<SubMesh>("SubMesh")
        .Field("indexStart", &SubMesh::indexStart)
        .Field("indexCount", &SubMesh::indexCount);
    // Only the source arrays and submesh ranges are listed. The bounds used for culling are not
    // among the fields.
    Register<Mesh>("Mesh")
        .Field("vertices", &Mesh::vertices_)
        .Field("normals", &Mesh::normals_)
        .Field("colors", &Mesh::colors_)
        .Field("indices", &Mesh::indices_)
        .Field("uv", &Mesh::uv_)
        .Field("subMeshes", &Mesh::subMeshes_);
    Register<Material>("Material")
        .Field("color", &Material::color_)
        .Field("texture", &Material::texture_)
        .Field("textureScale", &Material::textureScale_)
        .Field("unlit", &Material::unlit_)
        .Field("transparent", &Material::transparent_)
        .Field("doubleSided", &Material::doubleSided_)
        .Operation("SetColor", &Material::SetColor);
    // Writing the field changes renderScale_ alone. Only the SetRenderScale operation clamps the
    // value and passes it on to RenderSettings.
    Register<RenderPipelineAsset>("RenderPipelineAsset")
        .Field("renderScale", &RenderPipelineAsset::renderScale_)
        .Operation("SetRenderScale", &RenderPipelineAsset::SetRenderScale);
    Register<Camera>("Camera")
        .Base<Behaviour>()
        .Field("fieldOfView", &Camera::fieldOfView_)
        .Field("nearClipPlane", &Camera::nearClipPlane_)
        .Field("farClipPlane", &Camera::farClipPlane_)
        .Field("backgroundColor", &Camera::backgroundColor_)
        .Field("clearFlags", &Camera::clearFlags_)
        .Field("depth", &Camera::depth_)
        .Field("cullingMask", &Camera::cullingMask_)
        .Operation("SetFieldOfView", &Camera::SetFieldOfView);
    Register<Light>("Light")
        .Base<Behaviour>()
        .Field("type", &Light::type_)
        .Field("color", &Light::color_)
        .Field("intensity", &Light::intensity_)
        .Field("shadows", &Light::shadows_)
        .Operation("SetIntensity", &Light::SetIntensity);
    // The null create function leaves Renderer without a factory, so it serves as a base for the
    // entries below and is not made by name. Colour overrides are not fields: they can be set or
    // cleared through the operations, but the registry does not see their values.
    Register<Renderer>("Renderer")
        .Base<Behaviour>()
        .SetCreate(nullptr)
        .Field("materials", &Renderer::materials_)
        .Field("castShadows", &Renderer::castShadows_)
        .Operation("SetColor", &Renderer::SetColor)
        .Operation("ClearColorOverrides", &Renderer::ClearColorOverrides);
    // Adds just the mesh; materials, castShadows and the colour operations come from the Renderer
    // entry through Base.
    Register<MeshRenderer>("MeshRenderer").Base<Renderer>().Field("mesh", &MeshRenderer::mesh_);
    Register<LineRenderer>("LineRenderer")
        .Base<Renderer>()
        .Field("positions", &LineRenderer::positions_)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace_)
        .Field("loop", &LineRenderer::loop_)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier_)
        .Field("startWidth", &LineRenderer::startWidth_)
        .Field("endWidth", &LineRenderer::endWidth_)
        .Field("startColor", &LineRenderer::startColor_)
        .Field("endColor", &LineRenderer::endColor_)
        .Field("pattern", &LineRenderer::pattern_)
        .Field("patternLength", &LineRenderer::patternLength_)
        .Field("patternFill", &LineRenderer::patternFill_)
        .Field("alignment", &LineRenderer::alignment_);
    // Changing these fields has no effect on the scene by itself. The values reach RenderSettings
    // when the component is enabled or when the Apply operation is called.
    Register<RenderEnvironment>("RenderEnvironment")
        .Base<Behaviour>()
        .Field("ambientSkyColor", &RenderEnvironment::ambientSkyColor_)
        .Field("ambientEquatorColor", &RenderEnvironment::ambientEquatorColor_)
        .Field("ambientGroundColor", &RenderEnvironment::ambientGroundColor_)
        .Field("fog", &RenderEnvironment::fog_)
        .Field("fogColor", &RenderEnvironment::fogColor_)
        .Field("fogStartDistance", &RenderEnvironment::fogStartDistance_)
        .Field("fogEndDistance", &RenderEnvironment::fogEndDistance_)
        .Field("shadowPlaneHeight", &RenderEnvironment::shadowPlaneHeight_)
        .Field("shadowStrength", &RenderEnvironment::shadowStrength_)
        .Operation("Apply", &RenderEnvironment::Apply);
}

} // namespace engine
