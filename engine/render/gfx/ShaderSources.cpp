/*
 * GLSL bodies for lit meshes, the shadow map, the sky and sprites, stored without a version line,
 * so a header has to be put in front before they compile. The lit pair also tests CHECKER,
 * SHADOW_TAPS, MATTE and POINT_LIGHTS with #if; both stages need the same definitions, or the
 * varyings one writes will not match those the other reads. The shadow pair draws depth from the
 * light, and the lit pair looks it up through the same light matrix. kSkyVertex serves both sky
 * fragment shaders, and the sprite pair fades against a copy of the scene's depth.
 */
#include "engine/render/gfx/ShaderSources.h"

namespace eng::gfx {

// The lit fragment shader reads no uniforms: a software rasteriser cannot tell that a uniform is the
// same for every pixel and fetches it anew for each, lane by lane, which costs more than the shading
// itself. The vertex shader hands the per-draw values on as flat varyings instead, which reach every
// pixel of a triangle ready to use.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iTint;
layout(location = 8) in vec4 iAdd;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec4 uUvTransform;
uniform float uShadowNormalOffset;
uniform vec3 uCameraPos;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uColor;
uniform vec3 uAdditive;      // material additive plus emission
uniform vec3 uLightDir;      // towards the light, normalised
uniform vec3 uLightColor;    // colour times intensity
uniform vec3 uFogColor;
// Ranges come as start and reciprocal length, worked out once per frame on the CPU.
uniform vec2 uFog;           // start, 1 / length (0 when fog is off)
uniform vec2 uShadowFade;    // distance where shadows start to fade out, 1 / fade length
uniform vec2 uShadowParams;  // strength, texel size
uniform vec2 uGloss;         // exponent, strength
uniform float uUnlit;
out vec3 vWorld;
out vec2 vUv;
// A soft checker without shadow lookups or point lights is lit and toned per vertex: only its
// pattern varies across a flat matte face, so each pixel just mixes the two toned colours.
#define TONED_CHECKER (CHECKER && SHADOW_TAPS == 0 && !POINT_LIGHTS)
#if !TONED_CHECKER
out vec3 vAmbient;
#endif
#if !MATTE || POINT_LIGHTS
out vec3 vNormal;
flat out vec4 vLightDir;  // towards the light; w: highlight strength
#endif
flat out vec4 vTint;      // material colour times instance tint
flat out vec4 vAdd;       // additives; w: 1 when unlit, or the checker's squares along a side
flat out vec4 vCamera;    // camera position; w: highlight exponent
flat out vec4 vFog;       // haze start, 1 / haze length, shadow fade start, 1 / fade length
flat out vec4 vFogColor;  // w: shadow strength
#if !TONED_CHECKER
flat out vec4 vLight;     // light colour times intensity; w: shadow map texel size
#endif
#if SHADOW_TAPS > 0
out vec3 vShadow;
#endif
#if MATTE && !TONED_CHECKER
out float vDiffuse;
#endif
#if CHECKER
uniform float uCheckerCells;
uniform vec3 uCheckerLight;
uniform vec3 uCheckerDark;
#endif
#if CHECKER && !TONED_CHECKER
flat out vec3 vCheckerLight;
flat out vec3 vCheckerDark;
#endif
#if TONED_CHECKER
out vec3 vLightTone;
out vec3 vDarkTone;
// The fragment shader's tone curve.
vec3 Tone(vec3 c) {
    vec3 over = max(c - 0.8, 0.0);
    return min(c, vec3(0.8)) + over / (1.0 + 5.0 * over);
}
#endif
void main() {
    mat4 m = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = m * vec4(aPos, 1.0);
    // Inverse-transpose of the linear part for scaled instances: columns over their squared length.
    vec3 c0 = m[0].xyz, c1 = m[1].xyz, c2 = m[2].xyz;
    vec3 n = c0 * (aNormal.x / dot(c0, c0)) + c1 * (aNormal.y / dot(c1, c1)) + c2 * (aNormal.z / dot(c2, c2));
    n = normalize(n);
    vWorld = world.xyz;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vTint = uColor * iTint;
    vAdd = vec4(uAdditive + iAdd.rgb, uUnlit);
    vCamera = vec4(uCameraPos, uGloss.x);
    vFog = vec4(uFog, uShadowFade);
    vFogColor = vec4(uFogColor, uShadowParams.x);
#if !TONED_CHECKER
    vLight = vec4(uLightColor, uShadowParams.y);
#endif
#if !MATTE || POINT_LIGHTS
    vNormal = n;
    vLightDir = vec4(uLightDir, uGloss.y);
#endif
#if CHECKER
    vAdd.w = uCheckerCells;
#endif
#if CHECKER && !TONED_CHECKER
    vCheckerLight = uCheckerLight;
    vCheckerDark = uCheckerDark;
#endif
    // Lighting terms that vary slowly across a surface are computed per vertex (cheap on software
    // rasterisers): hemispheric ambient with a soft sky rim, fog and the shadow fade-out.
    vec3 toCam = uCameraPos - world.xyz;
    float dist = length(toCam);
    float rim = 1.0 - max(dot(n, toCam / max(dist, 1e-4)), 0.0);
    // Ambient occlusion near the ground: the lowest unit above the floor plane sees less of the sky,
    // which grounds stacks and makes contact visible even where the sun's shadow falls behind them.
    // Upward faces (floors, tops) keep their full ambient.
    float ao = mix(mix(0.55, 1.0, smoothstep(0.0, 1.2, world.y)), 1.0, max(n.y, 0.0));
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5) * (1.0 + rim * rim * rim * 0.2) * ao;
#if MATTE
    // Without a highlight only the sun's angle needs the normal: exact per vertex on flat faces.
    float diffuse = max(dot(n, uLightDir), 0.0);
#endif
#if TONED_CHECKER
    vec3 light = ambient + uLightColor * diffuse;
    vec3 surface = uColor.rgb * iTint.rgb, add = uAdditive + iAdd.rgb;
    vLightTone = Tone(surface * uCheckerLight * light) + add;
    vDarkTone = Tone(surface * uCheckerDark * light) + add;
#else
    vAmbient = ambient;
#if MATTE
    vDiffuse = diffuse;
#endif
#endif
#if SHADOW_TAPS > 0
    vec4 sp = uLightViewProj * vec4(world.xyz + n * uShadowNormalOffset, 1.0);
    vShadow = sp.xyz * 0.5 + 0.5;
#endif
    gl_Position = uViewProj * world;
}
)";

// Outside the toned checker, the lights are summed and toned before vAdd.rgb and the haze, so
// additives escape the tone curve but not the haze. Tone takes 1.0 to 0.8 + 0.2 / 2 = 0.9. Unlit
// surfaces skip light and tone only. In CheckerMix, p = 0.5 gives q = 1 and p = 1.5 gives -1, the
// centres of neighbouring squares; equal signs pick the light colour, opposite ones the dark. With
// exponent 9 and strength 1, nh = 0.5 makes a highlight of 0.5 / 5 = 0.1. uPointCount must stay
// within the arrays' 8.
const char* const kLitFragment = R"(
in vec3 vWorld;
in vec2 vUv;
#define TONED_CHECKER (CHECKER && SHADOW_TAPS == 0 && !POINT_LIGHTS)
#if !TONED_CHECKER
in vec3 vAmbient;
flat in vec4 vLight;
#endif
#if !MATTE || POINT_LIGHTS
in vec3 vNormal;
flat in vec4 vLightDir;
#endif
flat in vec4 vTint;
flat in vec4 vAdd;
flat in vec4 vCamera;
flat in vec4 vFog;
flat in vec4 vFogColor;
#if MATTE && !TONED_CHECKER
in float vDiffuse;
#endif
#if SHADOW_TAPS > 0
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
#endif
#if TONED_CHECKER
in vec3 vLightTone;
in vec3 vDarkTone;
#endif
#if CHECKER && !TONED_CHECKER
flat in vec3 vCheckerLight;
flat in vec3 vCheckerDark;
#endif
#if !CHECKER
uniform sampler2D uTexture;
#endif
#if POINT_LIGHTS
uniform int uPointCount;
uniform vec4 uPointPos[8];   // position, range
uniform vec3 uPointColor[8]; // colour times intensity
#endif
layout(location = 0) out vec4 fragColor;

// Distance terms are per pixel: large faces (the floor is one quad) would get them wrong per vertex.
float Lit(float dist) {
#if SHADOW_TAPS > 0
    float t = vLight.w;
    // The map clamps its coordinates to the edge and the reference depth to [0, 1] itself.
    vec3 c = vShadow;
#if SHADOW_TAPS >= 4
    // Four bilinear comparisons (each a 2x2 filter) give a soft 4x4-texel penumbra.
    float s = texture(uShadowMap, c + vec3(-0.75 * t, -0.75 * t, 0.0));
    s += texture(uShadowMap, c + vec3(0.75 * t, -0.75 * t, 0.0));
    s += texture(uShadowMap, c + vec3(-0.75 * t, 0.75 * t, 0.0));
    s += texture(uShadowMap, c + vec3(0.75 * t, 0.75 * t, 0.0));
    s *= 0.25;
#else
    float s = texture(uShadowMap, c);
#endif
    s = mix(s, 1.0, clamp((dist - vFog.z) * vFog.w, 0.0, 1.0));
    return mix(1.0, s, vFogColor.w);
#else
    return 1.0;
#endif
}

#if CHECKER
// The soft checker drawn from the texture coordinates instead of sampled from its image: square
// edges softened over about a pixel, fading to the mean tone where the squares shrink to a pixel
// or two, as the mipmapped image does.
float CheckerMix(vec2 uv) {
    vec2 p = uv * vAdd.w;
    vec2 w = fwidth(p);
    float pixel = max(max(w.x, w.y), 1e-4);  // squares per pixel
    // Triangle waves of a period of two squares, 1 and -1 at the square centres, 0 at the edges:
    // the sign of their product is the checker.
    vec2 q = 1.0 - 4.0 * abs(fract(p * 0.5 + 0.25) - 0.5);
    float t = clamp(0.5 + q.x * q.y * min(6.3, 0.5 / pixel), 0.0, 1.0);
    return mix(t, 0.5, smoothstep(0.5, 1.5, pixel));
}
#endif

vec3 Tone(vec3 c) {
    // Linear up to 0.8, then a soft shoulder instead of a hard clip on bright, sunlit surfaces.
    vec3 over = max(c - 0.8, 0.0);
    // Rational rather than exponential: the same slope at the knee and limit at 1, without the exp
    // that costs a software rasteriser dearly per pixel.
    return min(c, vec3(0.8)) + over / (1.0 + 5.0 * over);
}

void main() {
#if TONED_CHECKER
    vec3 color = mix(vDarkTone, vLightTone, CheckerMix(vUv));
    float dist = length(vCamera.xyz - vWorld);
    float alpha = vTint.a;
#else
#if CHECKER
    vec4 base = vTint * vec4(mix(vCheckerDark, vCheckerLight, CheckerMix(vUv)), 1.0);
#else
    vec4 base = vTint * texture(uTexture, vUv);
#endif
    vec3 color;
    vec3 toCam = vCamera.xyz - vWorld;
    float dist = length(toCam);
    vec3 lightColor = vLight.rgb;
#if CHECKER
    bool unlit = false;  // vAdd.w holds the squares; unlit materials never take the checker program
#else
    bool unlit = vAdd.w > 0.5;
#endif
    if (unlit) {
        color = base.rgb;
    } else {
#if MATTE && !POINT_LIGHTS
        color = Tone(base.rgb * (vAmbient + lightColor * (Lit(dist) * vDiffuse)));
#else
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
#if MATTE
        float lit = Lit(dist) * vDiffuse;
        float highlight = 0.0;
#else
        float lit = Lit(dist) * max(dot(n, vLightDir.xyz), 0.0);
        vec3 h = normalize(vLightDir.xyz + toCam / max(dist, 1e-4));
        // x^e approximated as x / (e - e x + x): the same peak and width, one division instead of the
        // log and exp of pow.
        float nh = max(dot(n, h), 0.0);
        float highlight = nh / (vCamera.w - vCamera.w * nh + nh) * vLightDir.w;
#endif
        vec3 points = vec3(0.0);
#if POINT_LIGHTS
        for (int i = 0; i < uPointCount; ++i) {
            vec3 d = uPointPos[i].xyz - vWorld;
            float len = length(d);
            float k = clamp(1.0 - len / uPointPos[i].w, 0.0, 1.0);
            points += uPointColor[i] * (k * k * max(dot(n, d / max(len, 1e-4)), 0.0));
        }
#endif
        color = Tone(base.rgb * (vAmbient + lightColor * lit + points) + lightColor * (highlight * lit));
#endif
    }
    color += vAdd.rgb;
    float alpha = base.a;
#endif
    float fog = clamp((dist - vFog.x) * vFog.y, 0.0, 1.0);
    color = mix(color, vFogColor.rgb, fog * fog * (3.0 - 2.0 * fog));
    fragColor = vec4(color, alpha);
}
)";

// Places each instance as kLitVertex does, from the same attribute locations 0 and 3 to 6, so one
// vertex layout can feed both passes. The four vectors are columns, which puts the translation in
// iModel3.xyz. uLightViewProj has to be the matrix the lit pass gets, and one that keeps w at 1,
// as an orthographic projection does, because vShadow is never divided by w. A clip z of 0 is then
// stored as 0.5 under the default depth range, just what vShadow holds. The normal offset applies
// to the lookup only.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
uniform mat4 uLightViewProj;
void main() {
    mat4 m = mat4(iModel0, iModel1, iModel2, iModel3);
    gl_Position = uLightViewProj * (m * vec4(aPos, 1.0));
}
)";

// Depth only: no colour output, so the rasteriser writes depth and nothing else.
const char* const kShadowFragment = R"(
void main() {}
)";

// Needs no vertex buffer: gl_VertexID 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), a
// triangle that contains the whole screen, so the draw takes three vertices starting at 0. With z
// and w both 1, its pixels lie at depth 1 under the default range; over a buffer cleared to 1 the
// depth test therefore has to pass on equal. vDir is linear in p and w is constant, so
// interpolation gives the exact ray, for example uForward + uRight + uUp at the top right corner.
// Its length varies across the screen.
const char* const kSkyVertex = R"(
uniform vec3 uRight;    // camera right times tan(half horizontal fov)
uniform vec3 uUp;       // camera up times tan(half vertical fov)
uniform vec3 uForward;
uniform vec4 uFog;      // start, end, enabled, unused
uniform vec3 uFogColor;
uniform vec3 uSunDir;   // towards the sun (day) or the moon (night)
uniform float uNight;
uniform float uTime;
out vec3 vDir;
// Handed on flat so that the fragment shaders read no uniforms (see the lit shaders).
flat out vec4 vFog;
flat out vec3 vFogColor;
flat out vec4 vSun;     // direction; w: 1 at night
flat out float vTime;
void main() {
    // One triangle covering the screen, drawn at the far plane.
    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vDir = uForward + uRight * p.x + uUp * p.y;
    vFog = uFog;
    vFogColor = uFogColor;
    vSun = vec4(uSunDir, uNight);
    vTime = uTime;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
in vec3 vDir;
flat in vec4 vSun;
flat in float vTime;
layout(location = 0) out vec4 fragColor;

float Hash2(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float Hash3(vec3 p) { return fract(sin(dot(p, vec3(127.1, 311.7, 74.7))) * 43758.5453); }
float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float a = Hash2(i), b = Hash2(i + vec2(1.0, 0.0)), c = Hash2(i + vec2(0.0, 1.0)), d = Hash2(i + vec2(1.0));
    return mix(mix(a, b, f.x), mix(c, d, f.x), f.y);
}
float Clouds(vec2 p) {
    float v = Noise(p) * 0.55;
    v += Noise(p * 2.03 + 7.1) * 0.28;
    v += Noise(p * 4.01 + 3.7) * 0.17;
    return v;
}

vec3 DaySky(vec3 d) {
    float h = d.y;
    vec3 zenith = vec3(0.20, 0.44, 0.86);
    vec3 horizon = vec3(0.72, 0.84, 0.96);
    vec3 below = vec3(0.56, 0.60, 0.66);
    vec3 col = h >= 0.0 ? mix(horizon, zenith, pow(h, 0.55)) : mix(horizon, below, clamp(-h * 6.0, 0.0, 1.0));
    float s = max(dot(d, vSun.xyz), 0.0);
    col += vec3(1.0, 0.85, 0.6) * (pow(s, 48.0) * 0.35 + pow(s, 6.0) * 0.12);
    if (h > 0.0) {
        vec2 uv = d.xz / (h + 0.15) * 1.6 + vec2(vTime * 0.01, vTime * 0.004);
        float c = Clouds(uv);
        float cover = smoothstep(0.48, 0.78, c) * smoothstep(0.0, 0.22, h);
        vec3 cloud = mix(vec3(0.80, 0.84, 0.90), vec3(1.0), smoothstep(0.5, 0.9, c)) + vec3(0.25, 0.2, 0.1) * pow(s, 8.0);
        col = mix(col, cloud, cover * 0.85);
    }
    float disc = smoothstep(0.9993, 0.9997, s);
    col = mix(col, vec3(1.0, 0.97, 0.88) * 1.6, disc);
    return col;
}

vec3 NightSky(vec3 d) {
    float h = d.y;
    vec3 zenith = vec3(0.010, 0.018, 0.05);
    vec3 horizon = vec3(0.06, 0.08, 0.16);
    vec3 col = mix(horizon, zenith, pow(clamp(h, 0.0, 1.0), 0.5));
    if (h < 0.0) col = mix(horizon, vec3(0.03, 0.035, 0.05), clamp(-h * 6.0, 0.0, 1.0));
    if (h > 0.0) {
        vec3 p = d * 110.0;
        vec3 cell = floor(p);
        float r = Hash3(cell);
        vec3 f = fract(p) - 0.5 - (vec3(Hash3(cell + 1.3), Hash3(cell + 2.7), Hash3(cell + 5.1)) - 0.5) * 0.5;
        float star = step(0.965, r) * smoothstep(0.3, 0.0, length(f));
        float twinkle = 0.7 + 0.3 * sin(vTime * 3.0 + r * 60.0);
        col += vec3(0.9, 0.92, 1.0) * star * twinkle * smoothstep(0.0, 0.15, h) * (0.5 + 4.0 * (r - 0.965) * 14.0);
    }
    float s = max(dot(d, vSun.xyz), 0.0);
    float disc = smoothstep(0.9985, 0.9990, s);
    float craters = Noise((d.xy - vSun.xy) * 400.0) * 0.25;
    col += vec3(0.35, 0.4, 0.55) * pow(s, 300.0) * 0.6 + vec3(0.2, 0.25, 0.4) * pow(s, 12.0) * 0.15;
    col = mix(col, vec3(0.92, 0.92, 0.86) * (1.0 - craters), disc);
    return col;
}

void main() {
    vec3 d = normalize(vDir);
    fragColor = vec4(vSun.w > 0.5 ? NightSky(d) : DaySky(d), 1.0);
}
)";

// uSky is sampled with vDir as it comes, since a cube map lookup uses only the direction, but the
// haze needs the height on a unit vector, hence the inversesqrt. The sky has no distance, so of
// vFog only the enabled flag in z is read. Haze covers 0.85 of the colour at and below the
// horizon, so some of the image still shows, and falls to none at h = 0.12, about 7 degrees up.
// Halfway, at h = 0.06, smoothstep gives 0.5 and the mix takes 0.425 of vFogColor. vSun and vTime
// from kSkyVertex go unread here.
const char* const kSkyCubeFragment = R"(
in vec3 vDir;
flat in vec4 vFog;
flat in vec3 vFogColor;
uniform samplerCube uSky;
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 col = texture(uSky, vDir).rgb;
    if (vFog.z > 0.5) {
        float h = vDir.y * inversesqrt(dot(vDir, vDir));
        col = mix(col, vFogColor, (1.0 - smoothstep(0.0, 0.12, h)) * 0.85);
    }
    fragColor = vec4(col, 1.0);
}
)";

// Positions arrive in world space, as there is no model matrix, and the colour sits at location 2,
// where the lit shader has its texture coordinates, so the vertex layouts differ. uShape is a
// number rather than a flag: the fragment shader splits it at 0.5 and 1.5. When uSoft.x enables
// the fade, its near and far must be those of the projection in uViewProj, and its distance must
// be above 0, because it divides. uInvViewport is one over the framebuffer size in pixels, say
// 1/1280 and 1/720, so that pixel 640, 360 looks up the depth near the middle.
const char* const kSpriteVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform float uShape;      // 0 = solid, 1 = soft disc, 2 = scorch mark
uniform vec4 uSoft;        // enabled, near clip, far clip, fade distance (world units)
uniform vec2 uInvViewport;
out vec2 vUv;
out vec4 vColor;
// Handed on flat so that the fragment shader reads no uniforms (see the lit shaders).
flat out float vShape;
flat out vec4 vSoft;
flat out vec2 vInvViewport;
void main() {
    vUv = aUv;
    vColor = aColor;
    vShape = uShape;
    vSoft = uSoft;
    vInvViewport = uInvViewport;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// EyeDepth turns a perspective depth value back into a distance along the view: with near 1 and
// far 100, d = 0 gives 1, d = 1 gives 100 and d = 0.5 gives only 200 / 101. Comparing distances
// rather than raw depths keeps the fade equally deep near and far. With a fade distance of 0.5, a
// sprite 0.25 in front of the scene keeps half its alpha, and one behind it gets 0. Noise shifted
// by the vertex red and green varies the scorch outline. Only alpha is scaled, so blending has to
// weight by source alpha.
const char* const kSpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
flat in float vShape;
flat in vec4 vSoft;
flat in vec2 vInvViewport;
uniform sampler2D uDepth;  // copy of the scene depth
layout(location = 0) out vec4 fragColor;
float EyeDepth(float d) {
    float n = vSoft.y, f = vSoft.z;
    return 2.0 * n * f / (f + n - (d * 2.0 - 1.0) * (f - n));
}
float Hash2(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float a = Hash2(i), b = Hash2(i + vec2(1.0, 0.0)), c = Hash2(i + vec2(0.0, 1.0)), d = Hash2(i + vec2(1.0));
    return mix(mix(a, b, f.x), mix(c, d, f.x), f.y);
}
void main() {
    float a = 1.0;
    if (vShape > 0.5) {
        vec2 q = vUv * 2.0 - 1.0;
        float r = length(q);
        if (vShape > 1.5) {
            float n = Noise(q * 3.0 + vColor.rg * 40.0) * 0.5 + Noise(q * 7.0) * 0.25;
            a = smoothstep(1.0, 0.35, r + (n - 0.35) * 0.5);
        } else {
            a = smoothstep(1.0, 0.0, r);
            a *= a;
        }
    }
    if (vSoft.x > 0.5) {
        // Fade out where the sprite comes close to what lies behind it, so the floor or a wall
        // never cuts a hard line through smoke and fire.
        float scene = EyeDepth(texture(uDepth, gl_FragCoord.xy * vInvViewport).r);
        a *= clamp((scene - EyeDepth(gl_FragCoord.z)) / vSoft.w, 0.0, 1.0);
    }
    fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

}  // namespace eng::gfx
