// A gradient from the haze to the zenith, with the sun (or the moon), drifting clouds and stars.
@include include/Common.glsl
@property _Zenith 0.2 0.45 0.84 1
@property _Horizon 0.66 0.81 0.95 1
@property _CloudCover 0.42 -> CLOUDS
@property _CloudColor 1 0.985 0.96 1
@property _CloudShade 0.66 0.72 0.83 1
@property _Stars 0 -> STARS
@property _SunSize 2.4  // (degrees)
@property _AlphaToUserRealFog 1  // How far the horizon takes the colour of the fog.
@pass BACKGROUND depth_write=off
@pass REFLECTION depth_test=off features=CLOUDS

uniform vec4 _Zenith, _Horizon, _CloudColor, _CloudShade;
uniform float _CloudCover, _Stars, _SunSize, _AlphaToUserRealFog;
uniform sampler2D _Noise;

VARYING vec3 v_ray;

#ifdef VERTEX
void main() {
  gl_Position = FullScreen();
#ifdef PASS_REFLECTION
  v_ray = gl_Position.xyz;
#else
  v_ray = ViewRay(gl_Position.xy);
#endif
}
#else
out vec4 o_color;

vec3 Stars(vec3 direction) {
  vec2 plan = direction.xz / (1.0 + direction.y) * 110.0;
  vec2 cell = floor(plan);
  vec3 dice = fract(sin(vec3(dot(cell, vec2(12.71, 31.17)), dot(cell, vec2(26.95, 18.33)), dot(cell, vec2(41.92, 7.37)))) * 4375.85);
  vec2 apart = plan - cell - 0.2 - 0.6 * dice.xy;
  float magnitude = Square(Saturate(dice.z * 5.0 - 4.0));
  float twinkle = 0.85 + 0.15 * sin(eye.w * 3.0 + dice.x * 40.0);
  return mix(vec3(0.75, 0.85, 1.0), vec3(1.0, 0.92, 0.8), dice.y) * (Saturate(1.0 - dot(apart, apart) * 38.0) * magnitude * twinkle);
}

// rgb: the cloud's colour; a: its opacity.
vec4 Clouds(vec3 direction, vec3 glow) {
  vec2 plan = direction.xz / (direction.y + 0.16) * 0.15 + eye.w * vec2(1.0 / 900.0, 1.0 / 1800.0);
  float mass = textureLod(_Noise, plan, 0.0).r;
#if DETAIL >= 300
  float wisps = textureLod(_Noise, plan * 3.0, 0.0).a - 0.5;
#else
  float wisps = 0.0;
#endif
  float density = mass + wisps * 0.2 - (0.8 - 0.58 * _CloudCover);
#if DETAIL >= 400
  // Where there is less cloud towards the sun and overhead, this side is the lit one.
  float shading = textureLod(_Noise, plan + sun_direction.xz * 0.012 - direction.xz * 0.012, 0.0).r - mass;
#else
  float shading = 0.0;
#endif
  vec3 color = mix(_CloudColor.rgb, _CloudShade.rgb, Saturate(density * 2.6 + shading * 3.5));
  return vec4(color + glow * (1.1 - color), smoothstep(0.0, 0.13, density) * Saturate(direction.y * 7.0 - 0.1));
}

void main() {
#ifdef PASS_REFLECTION
  // The upper half of the sky, flattened into a disc.
  float squared = dot(v_ray.xy, v_ray.xy);
  vec3 direction = vec3(2.0 * v_ray.x, 1.0 - squared, 2.0 * v_ray.y) / (1.0 + squared);
#else
  vec3 direction = normalize(v_ray);
#endif
  direction.y = max(direction.y, 0.0);
  float low = Square(1.0 - direction.y);
  float haze = Square(Square(Square(low)));
  float from_sun = max(1.0 - dot(direction, sun_direction.xyz), 0.0);
  vec3 sun_color = sqrt(sun_light.rgb);
  vec3 glow = sun_color * sun_light.w * (0.2 / (1.0 + from_sun * 9.0) + 0.4 / (1.0 + from_sun * 350.0));

  vec3 color = mix(_Zenith.rgb, _Horizon.rgb, low * (0.35 + 0.65 * low));
  color += glow * (1.15 - color);
#ifdef STARS
  color += Stars(direction) * (_Stars * (1.0 - low * low));
#endif
#ifdef PASS_BACKGROUND
  float rim = Square(radians(_SunSize * 0.5)) * 0.5;
  vec3 disc = sun_color / max(max(sun_color.r, sun_color.b), 0.05);
  color += disc * Saturate((rim - from_sun) / rim * 5.0);
#endif
#ifdef CLOUDS
  vec4 clouds = Clouds(direction, glow);
  color = mix(color, clouds.rgb, clouds.a);
#endif
  color = mix(color, fog_color.rgb, haze * _AlphaToUserRealFog);
  o_color = vec4(color + (PixelNoise(gl_FragCoord.xy) - 0.5) / 255.0, 1.0);
}
#endif
