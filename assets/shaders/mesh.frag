// Shades every mesh, in premultiplied alpha. It is compiled once for each mix of features that a batch uses:
//   IMAGES, MASKS    how many textures of each kind the batch reads, 0 to 4
//   EFFECTS          burning and the hidden disc
//   DISTANCE_FIELDS  glyphs
//   LIGHT_MAP        the view has point or polygon lights
//   STENCIL          the mesh only marks the stencil

precision highp float;

const float Silhouette = 1.0;
const float DistanceField = 2.0;
// Leans towards the larger mip level, since plain trilinear filtering blurs line art.
const float Sharpness = -0.6;
// The light map holds half of the light, so that it can pass 1.
const float LightRange = 2.0;

uniform sampler2D uImages[4];
uniform sampler2D uMasks[4];
uniform sampler2D uLightMap;
uniform vec3 uAmbient;

in vec2 vUv;
in vec2 vMaskUv;
in vec2 vLocal;
in vec2 vHide;
in vec2 vViewport;
in vec4 vColor;
flat in vec4 vModes;    // image slot, mask slot, shading, lit
flat in vec4 vAmounts;  // ignited, charred, mask cut-off

out vec4 oColor;

// Samplers can only be indexed by constants. A slot is the same over a whole triangle, so the derivatives
// inside these branches are sound.
vec4 ReadImage(float slot) {
#if IMAGES > 0
    if (slot == 0.0) return texture(uImages[0], vUv, Sharpness);
#endif
#if IMAGES > 1
    if (slot == 1.0) return texture(uImages[1], vUv, Sharpness);
#endif
#if IMAGES > 2
    if (slot == 2.0) return texture(uImages[2], vUv, Sharpness);
#endif
#if IMAGES > 3
    if (slot == 3.0) return texture(uImages[3], vUv, Sharpness);
#endif
    return vec4(1.0);
}

float ReadMask(float slot) {
#if MASKS > 0
    if (slot == 0.0) return texture(uMasks[0], vMaskUv).a;
#endif
#if MASKS > 1
    if (slot == 1.0) return texture(uMasks[1], vMaskUv).a;
#endif
#if MASKS > 2
    if (slot == 2.0) return texture(uMasks[2], vMaskUv).a;
#endif
#if MASKS > 3
    if (slot == 3.0) return texture(uMasks[3], vMaskUv).a;
#endif
    return 1.0;
}

// 1 where the value is above the edge and 0 below it, blended over one pixel.
float Above(float edge, float value) {
    float pixel = max(length(vec2(dFdx(value), dFdy(value))), 1e-5);
    return clamp((value - edge) / pixel + 0.5, 0.0, 1.0);
}

// Smooth blotches between 0 and 1, about a tenth of a world unit across.
float Blotches(vec2 point) {
    vec2 p = point * 26.0;
    p += 1.3 * sin(p.yx * 0.83 + vec2(1.7, 4.1));
    return 0.5 + 0.17 * (sin(p.x) + sin(p.y * 1.13 + 2.0)) + 0.11 * sin(p.x * 0.37 - p.y * 0.45);
}

vec4 Burn(vec4 color, float ignited, float charred) {
    const vec3 Soot = vec3(0.10, 0.09, 0.11);
    const vec3 Scorch = vec3(0.72, 0.55, 0.42);
    const vec3 Ember = vec3(1.0, 0.42, 0.12);
    const float EmberWidth = 0.06;

    float blotch = Blotches(vLocal);
    float soot = Above(blotch, charred * 1.1 - EmberWidth);
    float ember = Above(blotch, ignited * 1.1) * (1.0 - soot) * min(ignited * 20.0, 1.0);
    float grey = dot(color.rgb, vec3(0.3, 0.55, 0.15));
    vec3 burnt = mix(color.rgb, color.rgb * Scorch, ignited);
    burnt = mix(burnt, Soot * color.a + grey * 0.22, soot);
    return vec4(mix(burnt, Ember * mix(grey, color.a, 0.6), ember), color.a);
}

void main() {
    vec4 color = ReadImage(vModes.x);
    if (vModes.z == Silhouette) color = vec4(color.a);
#if DISTANCE_FIELDS
    float glyph = Above(0.5, color.a);
    if (vModes.z == DistanceField) color = vec4(glyph);
#endif
    color *= vColor;

#if EFFECTS
    color = Burn(color, vAmounts.x, vAmounts.y) * Above(1.0, length(vHide));
#endif

#if MASKS > 0
    float mask = ReadMask(vModes.y);
    float crisp = Above(vAmounts.z, mask);
    color *= vAmounts.z > 0.0 ? crisp : mask;
#endif

#if STENCIL
    if (color.a < 0.5) discard;
#endif

    vec3 light = uAmbient;
#if LIGHT_MAP
    light = min(light + texture(uLightMap, vViewport).rgb * LightRange, LightRange);
#endif
    oColor = vec4(color.rgb * mix(vec3(1.0), light, vModes.w), color.a);
}
