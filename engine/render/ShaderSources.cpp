/*
 * Holds the GLSL programs of the renderer as four vertex and fragment pairs: instanced meshes,
 * flattened shadows, patterned lines and soft particles. Every vertex stage hands the view-space z
 * on as vDepth, and its fragment stage turns that into a fog weight through the shared fogFactor.
 * The fog text is a macro pasted in after the #version literal, because GLSL wants #version ahead
 * of other code. Stages are linked by the names of their in and out variables, so a rename has to
 * be made in both halves of a pair.
 */
#include "engine/render/ShaderSources.h"

namespace engine::shaders {

// Linear fog on the view depth, shared by every fragment shader.
#define LL_FOG_GLSL                                                                                          \
    "uniform bool uFog;\n"                                                                                   \
    "uniform vec3 uFogColor;\n"                                                                              \
    "uniform vec2 uFogRange;\n"                                                                              \
    "float fogFactor(float depth) {\n"                                                                       \
    "    return uFog ? clamp((uFogRange.y - depth) / (uFogRange.y - uFogRange.x), 0.0, 1.0) : 1.0;\n"        \
    "}\n"

// Faces are flat, so the normal is the plane of each triangle, found per fragment from the
// world position's screen derivatives: vertices can then be shared between faces, which keeps
// vertex work (the software renderer's bottleneck) down.
const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUV;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
uniform mat4 uViewProjection;
uniform mat4 uView;
uniform bool uHasUV;
uniform vec2 uTextureScale;
out vec3 vWorld;
out vec4 vColor;
out vec2 vUV;
out float vDepth;
void main() {
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vColor = aColor * iColor;
    // Meshes without texture coordinates get a planar projection of their local position.
    vUV = (uHasUV ? aUV : aPosition.xz + 0.5) * uTextureScale;
    vDepth = (uView * world).z;
    gl_Position = uViewProjection * world;
}
)";

// Lights flat faces from a sky, equator and ground ambient plus one sun. The ambient follows the
// normal's height: n.y = 0.5 is halfway from equator to sky, n.y = -0.25 a quarter of the way from
// equator to ground. uToSun is not normalised here, so it must arrive with unit length. Fog
// changes only the colour: with uFogRange (10, 50) and depth 20 the weight is 30 / 40 = 0.75,
// which keeps 75% of the lit colour, while alpha stays the albedo's.
const char* const kMeshFragment = "#version 330 core\n" LL_FOG_GLSL R"(
in vec3 vWorld;
in vec4 vColor;
in vec2 vUV;
in float vDepth;
uniform bool uLit;
uniform bool uHasTexture;
uniform sampler2D uTexture;
uniform vec3 uCameraPosition;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform vec3 uToSun;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec4 albedo = vColor;
    if (uHasTexture) {
        albedo *= texture(uTexture, vUV);
    }
    vec3 rgb = albedo.rgb;
    if (uLit) {
        vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
        // The side of the face the camera sees.
        n = dot(n, uCameraPosition - vWorld) < 0.0 ? -n : n;
        vec3 ambient = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y) : mix(uAmbientEquator, uAmbientGround, -n.y);
        rgb *= ambient + uSunColor * max(dot(n, uToSun), 0.0);
    }
    fragColor = vec4(mix(uFogColor, rgb, fogFactor(vDepth)), albedo.a);
}
)";

// Flattens the mesh onto the shadow plane; only positions matter.
const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
uniform mat4 uViewProjection;
uniform mat4 uView;
uniform mat4 uShadow;
out float vDepth;
void main() {
    vec4 world = uShadow * (mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0));
    vDepth = (uView * world).z;
    gl_Position = uViewProjection * world;
}
)";

// Fog fades the shadow's alpha instead of tinting it: strength 0.5 at fog weight 0.75 gives alpha
// 0.375. The result darkens the ground only when drawn with alpha blending. uFogColor is declared
// through the macro but not used, so the linker may drop that uniform.
const char* const kShadowFragment = "#version 330 core\n" LL_FOG_GLSL R"(
in float vDepth;
uniform float uShadowStrength;
out vec4 fragColor;
void main() {
    fragColor = vec4(0.0, 0.0, 0.0, uShadowStrength * fogFactor(vDepth));
}
)";

// Positions are already in world space, as there is no model matrix. The width does not move
// vertices; it only goes on to size the dot pattern. Locations 2 and 3 carry width and colour
// here, but colour and texture coordinates in the mesh layout.
const char* const kLineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCoord;
layout(location = 2) in float aWidth;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uView;
out vec2 vCoord;
out float vWidth;
out vec4 vColor;
out float vDepth;
void main() {
    vCoord = aCoord;
    vWidth = aWidth;
    vColor = aColor;
    vDepth = (uView * vec4(aPosition, 1.0)).z;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Pattern 1 is dashes: with length 2 and fill 0.6, distances 0 to 1.2 along each period are drawn
// and the rest discarded. Pattern 2 is dots centred in each period: with length 1 and width 0.4,
// the centre is at 0.5 and alpha reaches 0 at 0.3 and 0.7. vCoord.x must be in the same unit as
// the length and width, and vCoord.y runs from -1 to 1 across the line.
const char* const kLineFragment = "#version 330 core\n" LL_FOG_GLSL R"(
in vec2 vCoord;
in float vWidth;
in vec4 vColor;
in float vDepth;
uniform vec4 uTint;
uniform int uPattern;
uniform float uPatternLength;
uniform float uPatternFill;
uniform bool uHasTexture;
uniform sampler2D uTexture;
uniform vec2 uTextureScale;
out vec4 fragColor;
void main() {
    float along = mod(vCoord.x, uPatternLength);
    float alpha = 1.0;
    if (uPattern == 1 && along > uPatternLength * uPatternFill) {
        discard;
    }
    if (uPattern == 2) {
        // Round dots as wide as the line, one per pattern length.
        vec2 p = vec2((along - 0.5 * uPatternLength) / max(0.5 * vWidth, 1e-4), vCoord.y);
        alpha = 1.0 - smoothstep(0.75, 1.0, length(p));
        if (alpha <= 0.0) {
            discard;
        }
    }
    vec4 color = uTint * vColor;
    if (uHasTexture) {
        color *= texture(uTexture, vec2(vCoord.x, vCoord.y * 0.5 + 0.5) * uTextureScale);
    }
    fragColor = vec4(mix(uFogColor, color.rgb, fogFactor(vDepth)), color.a * alpha);
}
)";

// Nothing is expanded or turned towards the camera here, so the corners must come in already
// placed in world space.
const char* const kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uView;
out vec2 vUV;
out vec4 vColor;
out float vDepth;
void main() {
    vUV = aUV;
    vColor = aColor;
    vDepth = (uView * vec4(aPosition, 1.0)).z;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Maps the UV square to -1..1 and fades by distance from its centre: full alpha up to 0.55, half
// at 0.775, none from 1.0 on. The cutoff of 0.003 is below one step of an 8-bit channel (1 / 255),
// so the dropped fragments would hardly show.
const char* const kParticleFragment = "#version 330 core\n" LL_FOG_GLSL R"(
in vec2 vUV;
in vec4 vColor;
in float vDepth;
out vec4 fragColor;
void main() {
    // A soft round puff.
    float r = length(vUV * 2.0 - 1.0);
    float alpha = vColor.a * (1.0 - smoothstep(0.55, 1.0, r));
    if (alpha <= 0.003) {
        discard;
    }
    fragColor = vec4(mix(uFogColor, vColor.rgb, fogFactor(vDepth)), alpha);
}
)";

#undef LL_FOG_GLSL

} // namespace engine::shaders
