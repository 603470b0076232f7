// GLSL sources. Only features common to GLSL 3.30 core and GLSL ES 3.00 are used: explicit
// input and output locations, no uniform locations, texture() everywhere, loops with
// constant bounds.
#include "backends/sdl/render/Shaders.h"

namespace prowl::shaders {

// Meshes are lit flat, one normal per face, as the art is made. The face normal comes from
// the screen derivatives of the world position, and the shadow lookup is worked out per
// pixel: the vertex stage (one thread on software renderers) does only what it must.
// Variants are chosen by defines rather than uniform branches, which software renderers
// would run both ways: LIT, TEXTURED, SHADOWS, LAMPS.
const std::string_view MeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec4 vColor;
#ifdef TEXTURED
out vec2 vUv;
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vColor = aColor;
#ifdef TEXTURED
    vUv = aUv;
#endif
    gl_Position = uViewProj * world;
}
)";

// Works in world space. The shadow lookup starts from a point pushed uNormalOffset along the face
// normal, so a face does not shade itself. Outside the map the edge distance is negative, fade is
// 0 and the sun counts in full; at 0.04 from the edge fade is 0.48, so about half the shadow
// shows. Lamp light falls with the square of reach: halfway to the radius in w it is a quarter,
// and w must not be 0. The lamp loop keeps its constant bound of 4 and leaves early at
// uPointCount. Fog changes colour only, never alpha.
const std::string_view MeshFragment = R"(
in vec3 vWorld;
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
uniform vec4 uColor;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogDensity;
#ifdef LIT
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
#endif
#ifdef SHADOWS
uniform mat4 uShadowMatrix;
uniform float uNormalOffset;
uniform sampler2DShadow uShadowMap;
#endif
#ifdef LAMPS
uniform vec4 uPointPositions[4];
uniform vec3 uPointColors[4];
uniform int uPointCount;
#endif
out vec4 fragColor;

#ifdef SHADOWS
float SunVisibility(vec3 n) {
    vec3 p = (uShadowMatrix * vec4(vWorld + n * uNormalOffset, 1.0)).xyz;
    // Shadows fade out towards the edge of the map so its end does not show as a line.
    vec2 edge = min(p.xy, 1.0 - p.xy);
    float fade = clamp(min(edge.x, edge.y) * 12.0, 0.0, 1.0);
    return mix(1.0, texture(uShadowMap, clamp(p, 0.0, 1.0)), fade);
}
#endif

void main() {
    vec4 base = vColor * uColor;
#ifdef TEXTURED
    base *= texture(uTexture, vUv);
#endif
    vec3 toEye = uCameraPosition - vWorld;
    vec3 color = base.rgb;
#ifdef LIT
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    // Only faces turned to the camera are drawn, so the normal points to its side.
    n = dot(n, toEye) < 0.0 ? -n : n;
    float facing = max(dot(n, uSunDirection), 0.0);
#ifdef SHADOWS
    facing *= SunVisibility(n);
#endif
    vec3 light = uAmbient * (0.75 + 0.25 * n.y) + uSunColor * facing;
#ifdef LAMPS
    for (int i = 0; i < 4; ++i) {
        if (i >= uPointCount) break;
        vec3 toLight = uPointPositions[i].xyz - vWorld;
        float d = length(toLight);
        float reach = clamp(1.0 - d / uPointPositions[i].w, 0.0, 1.0);
        light += uPointColors[i] * max(dot(n, toLight / max(d, 1e-4)), 0.0) * reach * reach;
    }
#endif
    color *= light;
#endif
    float fogDistance = length(toEye) * uFogDensity;
    color = mix(uFogColor, color, exp(-fogDistance * fogDistance));
    fragColor = vec4(color, base.a);
}
)";

// Reads position and placement from the same locations as MeshVertex, 0 and 4 to 7, so one vertex
// layout can feed both programs. Move an input in one and the other must follow.
const std::string_view ShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
void main() {
    gl_Position = uViewProj * (aModel * vec4(aPosition, 1.0));
}
)";

// The map needs only depth, which the rasteriser writes without help. The empty stage is still
// needed, because GLSL ES programs do not link without a fragment shader.
const std::string_view ShadowFragment = R"(
void main() {
}
)";

// The view ray through a pixel is linear across the screen, so the three corners carry it.
const std::string_view SkyVertex = R"(
uniform vec3 uRayRight;
uniform vec3 uRayUp;
uniform vec3 uRayForward;
out vec3 vRay;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vec2 ndc = corner * 2.0 - 1.0;
    vRay = uRayForward + uRayRight * ndc.x + uRayUp * ndc.y;
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

// The ray is normalised per pixel because interpolation does not keep its length. Below the
// horizon up clamps to 0, leaving plain horizon colour. At night space is cut into cells of 1/60
// and each may hold one star: density 1 lets about 5% of cells pass. The centre strays at most
// 0.25 from the cell's middle and size stays under 0.16, together 0.41, less than the half cell of
// 0.5, so a star stays inside the cell whose hash made it. Stars fade in from the horizon up to
// dir.y 0.15.
const std::string_view SkyFragment = R"(
in vec3 vRay;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uSunCos;
uniform int uNight;
uniform float uStarDensity;
uniform float uTime;
out vec4 fragColor;

float Hash(vec3 p) {
    p = fract(p * 0.3183099 + vec3(0.71, 0.113, 0.419));
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

void main() {
    vec3 dir = normalize(vRay);
    float up = clamp(dir.y, 0.0, 1.0);
    vec3 color = mix(uHorizon, uZenith, pow(up, 0.55));
    float toSun = dot(dir, uSunDirection);
    float disc = smoothstep(uSunCos - 0.0015, uSunCos + 0.0005, toSun);
    if (uNight == 0) {
        float glow = pow(max(toSun, 0.0), 48.0) * 0.35 + pow(max(toSun, 0.0), 6.0) * 0.12;
        color += uSunColor * glow + uSunColor * disc;
    } else {
        vec3 p = dir * 60.0;
        vec3 cell = floor(p);
        float pick = Hash(cell);
        if (pick > 1.0 - 0.05 * uStarDensity) {
            vec3 centre = cell + 0.5 + (vec3(Hash(cell + 1.0), Hash(cell + 2.0), Hash(cell + 3.0)) - 0.5) * 0.5;
            float size = 0.06 + 0.1 * Hash(cell + 5.0);
            float twinkle = 0.75 + 0.25 * sin(uTime * 2.5 + pick * 60.0);
            float star = smoothstep(size, size * 0.3, length(p - centre)) * twinkle;
            color += vec3(star) * smoothstep(0.0, 0.15, dir.y);
        }
        color += uSunColor * (disc + pow(max(toSun, 0.0), 200.0) * 0.25);
    }
    fragColor = vec4(color, 1.0);
}
)";

// Two sine waves are added in world space after uModel, so separate water meshes continue each
// other's waves. The normal comes from the exact slope of that sum: 0.85 is the second wave's
// height 0.5 times its frequency 1.7, and must change with either. Crests rise at most 1.5 times
// uWaveHeight. The floor of 0.01 keeps a zero wavelength from dividing by zero.
const std::string_view WaterVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform float uTime;
uniform float uWaveHeight;
uniform float uWaveLength;
uniform float uWaveSpeed;
out vec3 vWorld;
out vec3 vNormal;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    float k = 6.2831853 / max(uWaveLength, 0.01);
    vec2 d1 = vec2(0.8, 0.6);
    vec2 d2 = vec2(-0.45, 0.89);
    float p1 = (dot(d1, world.xz) + uTime * uWaveSpeed) * k;
    float p2 = (dot(d2, world.xz) * 1.7 + uTime * uWaveSpeed * 1.3) * k;
    world.y += uWaveHeight * (sin(p1) + 0.5 * sin(p2));
    vec2 slope = uWaveHeight * k * (cos(p1) * d1 + 0.85 * cos(p2) * d2);
    vWorld = world.xyz;
    vNormal = normalize(vec3(-slope.x, 1.0, -slope.y));
    gl_Position = uViewProj * world;
}
)";

// Fresnel is 0 looking straight down the normal and 1 at a grazing angle, where the water takes
// 60% sky colour and turns more opaque: an alpha of 0.5 rises to 0.85. uSunDirection points
// towards the sun, hence the minus for reflect, which wants the incoming direction. The max before
// each pow keeps its base from going negative, where pow is undefined.
const std::string_view WaterFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uSkyColor;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(uCameraPosition - vWorld);
    float fresnel = pow(1.0 - max(dot(n, toEye), 0.0), 3.0);
    vec3 lit = uColor.rgb * (uAmbient + uSunColor * max(dot(n, uSunDirection), 0.0) * 0.7);
    vec3 color = mix(lit, uSkyColor, fresnel * 0.6);
    color += uSunColor * pow(max(dot(reflect(-uSunDirection, n), toEye), 0.0), 90.0) * 0.8;
    float alpha = mix(uColor.a, 1.0, fresnel * 0.7);
    float fogDistance = length(vWorld - uCameraPosition) * uFogDensity;
    float visible = exp(-fogDistance * fogDistance);
    fragColor = vec4(mix(uFogColor, color, visible), alpha);
}
)";

// Positions arrive in world space, so there is no model matrix; vWorld is passed on just for the
// fog distance.
const std::string_view SpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vWorld = aPosition;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Additive sprites must not mix in the fog colour, since adding it would brighten the scene behind
// them; scaling alpha works as long as the blend multiplies the source by its alpha. At a
// fogDistance of 1 about 37% of the sprite's own light is left.
const std::string_view SpriteFragment = R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform int uTextured;
uniform sampler2D uTexture;
uniform vec3 uCameraPosition;
uniform float uFogDensity;
uniform vec3 uFogColor;
uniform int uAdditive;
out vec4 fragColor;
void main() {
    vec4 color = vColor;
    if (uTextured == 1) {
        color *= texture(uTexture, vUv);
    } else {
        float r = length(vUv * 2.0 - 1.0);
        color.a *= smoothstep(1.0, 0.45, r);
    }
    float fogDistance = length(vWorld - uCameraPosition) * uFogDensity;
    float visible = exp(-fogDistance * fogDistance);
    // Additive glows fade to nothing in fog; blended ones take the fog's colour.
    if (uAdditive == 1) color.a *= visible;
    else color.rgb = mix(uFogColor, color.rgb, visible);
    fragColor = color;
}
)";

// Maps pixels to clip space with y up: on an 800 by 600 screen (0, 0) lands in the bottom-left
// corner and (400, 300) in the middle. uScreen must not have a zero side.
const std::string_view UiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// There is no untextured branch, so a plain coloured shape needs a texture that reads white where
// its uv points.
const std::string_view UiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

}  // namespace prowl::shaders
