// What every shader knows of the view. Positions are "offsets": world axes, with the eye as the origin.
// Colours are as picked; amounts of light are their squares.
layout(std140) uniform View {
  mat4 view_projection;     // From offsets to clip space.
  vec4 eye;                 // w: the clock (s).
  vec4 eye_right;           // w: half the view's width at a depth of 1.
  vec4 eye_up;              // w: half its height.
  vec4 eye_forward;         // w: 1 in perspective.
  vec4 depth_terms;         // xy: see SceneDepth; z: how many of `lights` are in use.
  vec4 target_size;         // In pixels; zw: the reciprocals.
  vec4 sun_direction;       // Towards the sun; w: the strength of its shadows.
  vec4 sun_light;           // w: the strength of its halo.
  vec4 ambient_up;
  vec4 ambient_side;
  vec4 ambient_down;
  vec4 sky_zenith;          // w: the strength of reflections.
  vec4 fog_color;
  vec4 fog_terms;           // See FogAmount.
  vec4 shadow_rows[3];      // From offsets to metres across the sunlight, and depth in the shadow map.
  vec4 cascade_ends;        // (m)
  vec4 cascade_texels;      // (m)
  vec4 cascade_windows[4];  // Scale and shift from those metres into the shadow map.
  vec4 shadow_terms;        // xy: one texel of the map; z: 1 / the shadows' reach.
  vec4 lights[6];           // Three for each: see LocalLight.
};

// Where one program serves draws that differ in whether lamps reach them (x) or in how they are skinned (y), each
// draw says which it is, 0 or 1: see Lighting.glsl and Skinning.glsl.
#ifdef BRANCHES
uniform vec2 _Branches;
#endif

float Saturate(float x) { return clamp(x, 0.0, 1.0); }
float Square(float x) { return x * x; }
float Luma(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }

// Evenly spread over 0..1, and different for neighbouring pixels.
float PixelNoise(vec2 pixel) { return fract(dot(pixel, vec2(0.7548777, 0.5698403))); }

// The offset at a depth of 1 behind a point of the screen (-1..1).
vec3 ViewRay(vec2 screen) {
  return eye_forward.xyz + eye_right.xyz * (screen.x * eye_right.w) + eye_up.xyz * (screen.y * eye_up.w);
}

uniform sampler2D _SceneDepth;
// How far ahead the opaque scene is (m).
float SceneDepth(ivec2 pixel) { return depth_terms.x / (texelFetch(_SceneDepth, pixel, 0).r + depth_terms.y); }
float SceneDepth(vec2 uv) { return depth_terms.x / (textureLod(_SceneDepth, uv, 0.0).r + depth_terms.y); }

float FogAmount(float depth) {
  float x = depth * fog_terms.x + fog_terms.y;
#ifdef LINEAR_FOG
  return Saturate(x);
#else
  return 1.0 - exp2(-x * (fog_terms.z + x * fog_terms.w));
#endif
}
vec3 Fogged(vec3 color, float depth) { return mix(color, fog_color.rgb, FogAmount(depth)); }

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_tangent;
layout(location = 5) in vec4 a_bones;
layout(location = 6) in vec4 a_bone_weights;
layout(location = 7) in vec4 a_row0;
layout(location = 8) in vec4 a_row1;
layout(location = 9) in vec4 a_row2;

vec3 ToOffset(vec3 local) { return vec4(local, 1.0) * mat3x4(a_row0, a_row1, a_row2); }
vec3 ToWorldAxes(vec3 local) { return local * mat3(a_row0.xyz, a_row1.xyz, a_row2.xyz); }
vec3 SquaredScale() { return a_row0.xyz * a_row0.xyz + a_row1.xyz * a_row1.xyz + a_row2.xyz * a_row2.xyz; }
vec3 ToWorldNormal(vec3 local) { return normalize(ToWorldAxes(local / max(SquaredScale(), 1e-12))); }
vec4 ToClip(vec3 offset) { return view_projection * vec4(offset, 1.0); }
// For a pass that covers its target: the corner in -1..1, on the far plane.
vec4 FullScreen() { return vec4(a_position.xy * 2.0, 1.0, 1.0); }
#endif
