// The last pass over a picture: every effect that needs only its own neighbourhood.
@include include/Common.glsl
@property _Source texture
@property _Smoothing 0 -> SMOOTHING  // 1 for speed, 2 for quality.
@property _Aberration 0 -> ABERRATION
@property _Bloom texture -> BLOOM
@property _Brightness texture -> ADAPTATION
@property _Grade 0 0 -> GRADING  // Contrast and saturation.
@property _Vignette 0 -> VIGNETTE
@property _Grain 0 -> GRAIN
@pass FINISH depth_test=off

uniform sampler2D _Source, _Bloom, _Brightness;
uniform float _Smoothing, _Aberration, _BloomStrength, _Vignette, _Grain;
uniform vec2 _ExposureRange, _Grade;
uniform vec3 _ShadowTint, _HighlightTint;

VARYING vec2 v_uv;
flat VARYING float v_exposure;

#ifdef VERTEX
void main() {
  const float kComfortable = 0.52;
  gl_Position = FullScreen();
  v_uv = a_uv;
  v_exposure = 1.0;
#ifdef ADAPTATION
  float brightness = max(texelFetch(_Brightness, ivec2(0), 0).r, 0.01);
  v_exposure = clamp(sqrt(kComfortable / brightness), _ExposureRange.x, _ExposureRange.y);
#endif
}
#else
out vec4 o_color;

vec3 Source(vec2 uv) { return textureLod(_Source, uv, 0.0).rgb; }
float Green(ivec2 pixel) { return texelFetch(_Source, clamp(pixel, ivec2(0), ivec2(target_size.xy) - 1), 0).g; }

// Finds an edge from the four diagonal neighbours, and averages along it.
vec3 Smoothed(vec3 center) {
  ivec2 pixel = ivec2(gl_FragCoord.xy);
  float rising = Green(pixel + 1) - Green(pixel - 1), falling = Green(pixel + ivec2(1, -1)) - Green(pixel + ivec2(-1, 1));
  vec2 along = vec2(falling - rising, rising + falling);
  float contrast = max(abs(along.x), abs(along.y));
  vec2 stride = along / max(contrast, 1e-3) * target_size.zw;

  // A loop, because a software rasteriser skips the body of a loop but not that of a branch.
  vec3 sum = center;
  float weight = 1.0;
  for (float tap = contrast > 0.09 ? _Smoothing : 0.0; tap > 0.0; --tap) {
    vec2 apart = stride * (tap * 1.6 - 0.4);
    vec3 a = Source(v_uv + apart), b = Source(v_uv - apart);
    float trust = Saturate(1.4 - abs(a.g + b.g - 2.0 * center.g) / contrast);
    sum += (a + b) * trust;
    weight += 2.0 * trust;
  }
  return sum / weight;
}

void main() {
  vec4 center = texelFetch(_Source, ivec2(gl_FragCoord.xy), 0);
  vec3 color = center.rgb;
  vec2 outward = v_uv * 2.0 - 1.0;
  float rim = dot(outward, outward) * 0.5;
#ifdef SMOOTHING
  color = Smoothed(color);
#endif
#ifdef ABERRATION
  color.r = mix(color.r, Source(v_uv - outward * _Aberration).r, rim);
#endif
#ifdef BLOOM
  color += textureLod(_Bloom, v_uv, 0.0).rgb * _BloomStrength * (1.0 - color * 0.75);
#endif
  color *= v_exposure;
#ifdef GRADING
  float luma = Luma(color);
  color = mix(vec3(luma), color, _Grade.y) * mix(_ShadowTint, _HighlightTint, luma);
  // An S-curve, which leaves black and white where they are.
  color = clamp(color, 0.0, 1.0);
  color = mix(color, color * color * (3.0 - 2.0 * color), (_Grade.x - 1.0) * 2.0);
#endif
#ifdef VIGNETTE
  color *= 1.0 - _Vignette * rim * (0.4 + 0.6 * rim);
#endif
#ifdef GRAIN
  float noise = PixelNoise(gl_FragCoord.xy * 0.013 + fract(eye.w));
  color += (fract(noise * (gl_FragCoord.x + 331.0) + noise * noise * 977.0) - 0.5) * _Grain;
#endif
  o_color = vec4(color, center.a);
}
#endif
