/*
 * Holds the GLSL ES sources for drawing meshes under two lighting models, for laying down depth,
 * for the sky and for textured sprites. Strings that open with their own version line compile as
 * they stand; the rest need text put before them, which must define INSTANCES where a uniform
 * block uses it as its array size. The two lighting pairs read the same instance block, so a
 * change to the order of its look vectors has to reach both. Within a pair, the outputs of the
 * vertex stage and the inputs of the fragment stage must keep the same names and types.
 */
#include "engine/render/Shaders.h"

namespace rv::shaders {

// What both lighting programs take from a mesh vertex and its draw, after
// the "#version" line (and any defines).
const char* const kMeshVertexInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
// Each instance of the draw: its model matrix, its normal matrix in the
// upper left, and its look: its colour; its texture's scale, then the
// highlight's strength and shininess; its glow, then 1 when unlit.
struct Instance {
    mat4 model;
    mat4 normal;
    vec4 look[3];
};
layout(std140) uniform Instances {
    Instance uInstances[INSTANCES];
};
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
)";

// Preceded by "#version 300 es", the instance count and kMeshVertexInputs.
const char* const kLitVertex = R"(
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadow;
flat out vec4 vLook[3];
void main() {
    vec4 world = uInstances[gl_InstanceID].model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(uInstances[gl_InstanceID].normal) * aNormal;
    vLook = uInstances[gl_InstanceID].look;
    vUv = aUv * vLook[1].xy;
    vShadow = uShadowMatrix * world;
    gl_Position = uViewProj * world;
}
)";

const char* const kLitFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadow;
flat in vec4 vLook[3];
uniform sampler2D uTexture;
uniform vec3 uLightDir;
uniform vec3 uLightColour;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPos;
uniform vec4 uFog;
uniform vec3 uFogColour;
uniform sampler2DShadow uShadowMap;
uniform float uShadowOn;
uniform float uShadowTexel;
out vec4 fragColour;

float Shadow(float ndl) {
    if (uShadowOn < 0.5) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // A steeper surface needs more bias against acne.
    p.z -= 0.0008 + 0.0025 * (1.0 - ndl);
    float t = uShadowTexel;
    // Unfiltered: one tap of one texel.
    if (t <= 0.0) return texture(uShadowMap, p);
    float s = texture(uShadowMap, p + vec3(-0.5 * t, -0.5 * t, 0.0));
    s += texture(uShadowMap, p + vec3(0.5 * t, -0.5 * t, 0.0));
    s += texture(uShadowMap, p + vec3(-0.5 * t, 0.5 * t, 0.0));
    s += texture(uShadowMap, p + vec3(0.5 * t, 0.5 * t, 0.0));
    return s * 0.25;
}

void main() {
    vec4 base = vLook[0] * texture(uTexture, vUv);
    vec3 colour;
    if (vLook[2].a > 0.5) {
        colour = base.rgb + vLook[2].rgb;
    } else {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 l = -uLightDir;
        float ndl = max(dot(n, l), 0.0);
        float shadow = Shadow(ndl);
        vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        vec3 v = normalize(uCameraPos - vWorld);
        vec3 h = normalize(l + v);
        float highlight = pow(max(dot(n, h), 0.0), vLook[1].w) * vLook[1].z * ndl * shadow;
        // A little light from the sky along silhouettes lifts shapes off the background.
        float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.18;
        colour = base.rgb * (ambient + uLightColour * ndl * shadow) + uLightColour * highlight + uAmbientSky * rim +
                 vLook[2].rgb;
    }
    if (uFog.z > 0.5) {
        float d = length(vWorld - uCameraPos);
        float f = clamp((d - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
        colour = mix(colour, uFogColour, f * f * (3.0 - 2.0 * f));
    }
    fragColour = vec4(colour, base.a);
}
)";

// The cheaper lighting: sun, ambient, highlight and rim worked out at the
// vertices, so a pixel costs a texture read, at most one shadow tap and the
// fog. The software rasteriser is bound by pixels; flat faces light the same
// either way. Preceded by "#version 300 es", for shadows "#define SHADOWS", the
// instance count and kMeshVertexInputs.
const char* const kVertexLitVertex = R"(
uniform vec3 uLightDir;
uniform vec3 uLightColour;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPos;
out vec2 vUv;
out vec3 vAmbient;
out vec3 vSun;
out vec3 vHighlight;
out float vDepth;
flat out vec4 vColour;
flat out vec4 vGlow;
#ifdef SHADOWS
out vec3 vShadow;
#endif
void main() {
    vec4 world = uInstances[gl_InstanceID].model * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(uInstances[gl_InstanceID].normal) * aNormal);
    vec4 look[3] = uInstances[gl_InstanceID].look;
    vColour = look[0];
    vGlow = look[2];
    vec3 l = -uLightDir;
    float ndl = max(dot(n, l), 0.0);
    vec3 v = normalize(uCameraPos - world.xyz);
    vec3 h = normalize(l + v);
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.18;
    vAmbient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vSun = uLightColour * ndl;
    vHighlight = uLightColour * (pow(max(dot(n, h), 0.0), look[1].w) * look[1].z * ndl) + uAmbientSky * rim;
#ifdef SHADOWS
    // The sun's projection is orthographic: no division needed. A steeper
    // surface needs more bias against acne.
    vShadow = (uShadowMatrix * world).xyz;
    vShadow.z -= 0.0008 + 0.0025 * (1.0 - ndl);
#endif
    vUv = aUv * look[1].xy;
    gl_Position = uViewProj * world;
    vDepth = gl_Position.w;  // the distance along the view, exact when interpolated
}
)";

// Finishes the vertex-lit model, and needs SHADOWS defined exactly as in its vertex stage, or
// vShadow has no matching output. A coordinate that clamping changed lay outside the map, so it
// counts as sunlit. The glow's alpha replaces a branch: 0 keeps the lit colour, 1 the plain base
// colour. Multiplying by uFog.z turns fog off at 0, and distance here is depth along the view, not
// the straight line to the camera that kLitFragment measures.
const char* const kVertexLitFragment = R"(
precision highp float;
precision highp sampler2DShadow;
in vec2 vUv;
in vec3 vAmbient;
in vec3 vSun;
in vec3 vHighlight;
in float vDepth;
flat in vec4 vColour;
flat in vec4 vGlow;
#ifdef SHADOWS
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
#endif
uniform sampler2D uTexture;
uniform vec4 uFog;
uniform vec3 uFogColour;
out vec4 fragColour;

void main() {
    vec4 base = vColour * texture(uTexture, vUv);
    float shadow = 1.0;
#ifdef SHADOWS
    // Outside the map the sun reaches; clamping keeps the tap inside.
    vec3 p = clamp(vShadow, vec3(0.0), vec3(1.0));
    shadow = p == vShadow ? texture(uShadowMap, p) : 1.0;
#endif
    vec3 lit = base.rgb * (vAmbient + vSun * shadow) + vHighlight * shadow;
    vec3 colour = mix(lit, base.rgb, vGlow.a) + vGlow.rgb;
    float f = clamp((vDepth - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0) * uFog.z;
    fragColour = vec4(mix(colour, uFogColour, f * f * (3.0 - 2.0 * f)), base.a);
}
)";

// Preceded by "#version 300 es" and the instance count.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(std140) uniform Instances {
    mat4 uModels[INSTANCES];
};
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * uModels[gl_InstanceID] * vec4(aPosition, 1.0); }
)";

// The colour is constant, so depth is the only result that varies from pixel to pixel;
// kDepthVertex therefore reads positions alone.
const char* const kDepthFragment = R"(#version 300 es
precision mediump float;
out vec4 fragColour;
void main() { fragColour = vec4(1.0); }
)";

// Needs no vertex buffer: vertex ids 0, 1 and 2 give the corners (-1,-1), (3,-1) and (-1,3), whose
// triangle contains the whole screen. Its depth comes out as exactly 1, so the depth test must
// accept equal values for it to show over a depth buffer cleared to 1.
const char* const kSkyVertex = R"(#version 300 es
uniform mat4 uInverseViewProj;
out vec4 vNear;
out vec4 vFar;
void main() {
    // One triangle that covers the screen, at the far plane so that it only
    // fills what the meshes left. The ends of each pixel's ray interpolate
    // exactly (w is 1), so the matrix is applied at the corners only.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNear = uInverseViewProj * vec4(p, -1.0, 1.0);
    vFar = uInverseViewProj * vec4(p, 1.0, 1.0);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The ray's direction is its far end minus its near end, each after its own division by w. Above
// the horizon the 0.55 power leaves the horizon colour quickly: at up = 0.1 the mix is already
// about 0.28 zenith. Below it, the ground colour is complete at up = -0.25. The sun adds a tight
// disc (power 900) and a wide halo (power 12), together 3.25 times its colour at the centre.
const char* const kSkyFragment = R"(#version 300 es
precision highp float;
in vec4 vNear;
in vec4 vFar;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;
uniform vec3 uSunColour;
out vec4 fragColour;
void main() {
    vec3 dir = normalize(vFar.xyz / vFar.w - vNear.xyz / vNear.w);
    float up = dir.y;
    vec3 colour = up >= 0.0 ? mix(uHorizon, uZenith, pow(up, 0.55)) : mix(uHorizon, uGround, min(1.0, -up * 4.0));
    float sun = max(dot(dir, -uSunDir), 0.0);
    colour += uSunColour * (pow(sun, 900.0) * 3.0 + pow(sun, 12.0) * 0.25);
    fragColour = vec4(colour, 1.0);
}
)";

// Serves flat and 3D vertices alike: when an attribute supplies only two floats, GL fills in z as
// 0, so uMatrix alone decides which space is drawn.
const char* const kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColour;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// The colour leaves with its alpha not multiplied in, so the blend function has to scale it by the
// source alpha.
const char* const kSpriteFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uAtlas;
out vec4 fragColour;
void main() { fragColour = texture(uAtlas, vUv) * vColour; }
)";

}  // namespace rv::shaders
