// The steps of the post effects. Each pass says what it takes from _Terms.
@include include/Common.glsl
@property _Source texture
@property _Terms 0 0 0 0
@keyword MANY_RIDERS  // More than two riders for the motion blur to keep sharp.
@pass OCCLUSION depth_test=off
@pass REFLECTIONS depth_test=off
@pass MOTION_SOURCE depth_test=off
@pass MOTION depth_test=off
@pass MOTION_OVERLAY depth_test=nearer depth_write=off blend=premultiplied
@pass OVERLAY depth_test=off blend=premultiplied
@pass SOFT_OVERLAY depth_test=off blend=premultiplied
@pass SHRINK depth_test=off
@pass BRIGHT depth_test=off
@pass BLUR depth_test=off
@pass ADAPT depth_test=off blend=alpha

uniform sampler2D _Source, _SurfaceSpecular, _SurfaceNormal;
uniform vec4 _Terms;
uniform mat4 _Reprojection;

VARYING vec2 v_uv;

#ifdef VERTEX
void main() {
  gl_Position = FullScreen();
#ifdef PASS_MOTION_OVERLAY
  // Just short of the distance within which everything stays sharp, so that the depth test passes over what is nearer
  // before it is shaded: on a software rasteriser, the road round the car and the car itself.
  const float kSurelySharpWithin = 7.9;
  gl_Position.z = 2.0 * (depth_terms.x / kSurelySharpWithin - depth_terms.y) - 1.0;
#endif
  v_uv = a_uv;
}
#else
layout(location = 0) out vec4 o_color;

vec4 Source(vec2 uv) { return textureLod(_Source, uv, 0.0); }

// For the passes at half size: the pixel of the scene that this one stands for.
ivec2 ScenePixel() { return min(ivec2(gl_FragCoord.xy) * 2, ivec2(target_size.xy) - 1); }
vec2 ScreenPoint(ivec2 pixel) { return (vec2(pixel) + 0.5) * target_size.zw * 2.0 - 1.0; }

#if defined(PASS_OCCLUSION)
// x: radius (m); y: strength. On a plane 1 / depth is linear across the screen, so two opposite taps that average
// nearer than the centre mean a crease.
void main() {
  const int kPairs = 3;
  const float kFadeDistance = 90.0;
  const float kGrazing = 0.004;  // The farther the road, the more depth lies between its pixels.
  ivec2 pixel = ScenePixel(), last = ivec2(target_size.xy) - 1;
  float depth = SceneDepth(pixel);
  float radius = min(_Terms.x / (depth * eye_up.w) * 0.5, 0.035) * target_size.y;
  // Near the eye the taps reach less far than _Terms.x, and what lies deeper in front of the centre than they reach
  // is no crease: a figure before a wall would leave a dark halo round himself on it.
  float span = radius * target_size.w * 2.0 * depth * eye_up.w;
  // Four patterns in a block of 2 x 2, which the overlay averages.
  vec2 parity = mod(floor(gl_FragCoord.xy), 2.0);
  vec2 turn = mix(mix(vec2(1.0, 0.0), vec2(0.866, 0.5), parity.x), mix(vec2(0.707, 0.707), vec2(0.966, 0.259), parity.x), parity.y);
  float sum = 0.0;
  for (int i = 0; i < kPairs; ++i) {
    turn = mat2(0.5, 0.866, -0.866, 0.5) * turn;
    float reach = 0.2 + 0.8 * fract((float(i) + parity.x * 1.25 + parity.y * 2.5) / float(kPairs));
    ivec2 apart = clamp(ivec2(turn * radius * reach), -min(pixel, last - pixel), min(pixel, last - pixel));
    float a = SceneDepth(pixel + apart), b = SceneDepth(pixel - apart);
    float bulge = (depth - 2.0 * a * b / (a + b)) / (span + depth * depth * kGrazing);
    sum += Saturate(bulge * 2.5 / reach - 0.05) * Square(Saturate(1.15 - bulge * 1.3));
  }
  // Where one lobe of a crown folds into another the depth creases sharply, and each lobe would wear a dark seam round
  // it, as a plate of stone would: light passes between leaves, which the forward picture marks in its alpha just
  // short of one, so they keep only a little of it. Without a picture, the source reads as white.
  float leafy = step(Source((vec2(pixel) + 0.5) * target_size.zw).a, 1.0 - 0.5 / 255.0);
  o_color = vec4(0.0, 0.0, 0.0, sum / float(kPairs) * _Terms.y * Saturate(1.0 - depth / kFadeDistance) * (1.0 - 0.75 * leafy));
}

#elif defined(PASS_REFLECTIONS)
// Follows the mirrored ray through the depth buffer in growing steps.
void main() {
  const int kSteps = 14;
  const float kMinGloss = 0.6, kReach = 120.0;
  ivec2 pixel = ScenePixel();
  vec4 specular = texelFetch(_SurfaceSpecular, pixel, 0);
  float gloss = 1.0 - specular.a, depth = SceneDepth(pixel);
  vec3 offset = ViewRay(ScreenPoint(pixel)) * depth, view = normalize(offset);
  vec3 normal = normalize(texelFetch(_SurfaceNormal, pixel, 0).xyz - 0.5);
  vec4 start = view_projection * vec4(offset + normal * (0.01 * depth), 1.0);
  vec4 ray = view_projection * vec4(reflect(view, normal), 0.0);

  vec3 hit = vec3(0.0);  // Where, and how sure.
  float travelled = 0.3;
  for (int left = gloss > kMinGloss && depth < kReach ? kSteps : 0; left > 0; --left) {
    vec4 point = start + ray * travelled;
    vec2 screen = point.xy / point.w;
    float edge = max(abs(screen.x), abs(screen.y));
    if (point.w < 0.1 || edge > 1.0) break;
    float behind = point.w - SceneDepth(screen * 0.5 + 0.5);
    if (behind > 0.0 && behind < travelled * 0.5) {
      hit = vec3(screen * 0.5 + 0.5, Saturate((1.0 - edge) * 6.0));
      break;
    }
    travelled *= 1.5;
  }
  float share = mix(Luma(specular.rgb * specular.rgb), 0.7, Square(Square(1.0 - abs(dot(view, normal)))));
  float amount = hit.z * share * Saturate((gloss - kMinGloss) * 4.0) * Saturate(2.0 - 2.0 * depth / kReach);
  o_color = vec4(Source(hit.xy).rgb, 1.0) * amount * 0.7;
}

#elif defined(PASS_MOTION_SOURCE) || defined(PASS_MOTION) || defined(PASS_MOTION_OVERLAY)
// x: the share of the motion to show; y: the most samples; z: how many riders there are.
// A rider moves with the camera, so that it stays where it is in the picture and sharp; so does what is near.
uniform mat4 _Riders[4];     // From offsets to -1..1 across the box round each rider.
uniform vec4 _RiderWays[4];  // The way towards the sun in each box's axes, never quite 0 on any of them.
uniform vec4 _RiderArea;     // Where they and their shadows are on the screen: the lowest corner, then the highest.
const float kSharpWithin = 8.0;
const float kShadowReach = 20.0;  // (m)

// Whether each of four offsets, given by axis, lies in one rider's box or in the shadow that the box casts.
vec4 InBoxOrShade(mat4 box, vec3 way, vec4 x, vec4 y, vec4 z) {
  vec4 from_x = box[0].x * x + box[1].x * y + box[2].x * z + box[3].x;
  vec4 from_y = box[0].y * x + box[1].y * y + box[2].y * z + box[3].y;
  vec4 from_z = box[0].z * x + box[1].z * y + box[2].z * z + box[3].z;
  vec4 ax = (-1.0 - from_x) / way.x, bx = (1.0 - from_x) / way.x;
  vec4 ay = (-1.0 - from_y) / way.y, by = (1.0 - from_y) / way.y;
  vec4 az = (-1.0 - from_z) / way.z, bz = (1.0 - from_z) / way.z;
  vec4 enters = max(max(min(ax, bx), min(ay, by)), min(az, bz));
  vec4 leaves = min(min(max(ax, bx), max(ay, by)), max(az, bz));
  return step(enters, leaves) * step(0.0, leaves) * step(enters, vec4(kShadowReach));
}

// Whether each of the four pixels that a half-size one stands for, their offsets given by axis, lies in the box round a
// rider, or in the shadow that the box casts on what is near it. The four are taken together, and the first two riders,
// which are all that there usually are, without a loop: on a software rasteriser a pass through a loop costs more than
// the sums in it.
vec4 OnRiders(vec4 screen_x, vec4 screen_y, vec4 x, vec4 y, vec4 z) {
  vec4 inside = step(_RiderArea.x, screen_x) * step(_RiderArea.y, screen_y) * step(screen_x, vec4(_RiderArea.z)) *
                step(screen_y, vec4(_RiderArea.w));
  if (inside == vec4(0.0)) return vec4(0.0);
  vec4 on = max(InBoxOrShade(_Riders[0], _RiderWays[0].xyz, x, y, z) * Saturate(_Terms.z),
                InBoxOrShade(_Riders[1], _RiderWays[1].xyz, x, y, z) * Saturate(_Terms.z - 1.0));
#ifdef MANY_RIDERS
  for (int i = 2; i < int(_Terms.z); ++i) on = max(on, InBoxOrShade(_Riders[i], _RiderWays[i].xyz, x, y, z));
#endif
  return on * inside;
}

#if defined(PASS_MOTION_SOURCE)
// Which of the four stay sharp, 1 for those, in the order of `pixels` below: worked out once here for the overlay.
layout(location = 1) out vec4 o_sharp;

// At half size: the scene's colour times how much it is smeared, and that amount, so that a streak can take what is
// smeared itself in one tap.
void main() {
  ivec2 corner = ScenePixel(), last = ivec2(target_size.xy) - 1;
  ivec2 pixels[4];
  vec4 screen_x, screen_y, depth;
  for (int i = 0; i < 4; ++i) {
    pixels[i] = min(corner + ivec2(i & 1, i >> 1), last);
    vec2 screen = (vec2(pixels[i]) + 0.5) * target_size.zw * 2.0 - 1.0;
    screen_x[i] = screen.x;
    screen_y[i] = screen.y;
    depth[i] = SceneDepth(pixels[i]);
  }
  // ViewRay, by axis.
  vec4 ray_x = eye_forward.x + eye_right.x * (screen_x * eye_right.w) + eye_up.x * (screen_y * eye_up.w);
  vec4 ray_y = eye_forward.y + eye_right.y * (screen_x * eye_right.w) + eye_up.y * (screen_y * eye_up.w);
  vec4 ray_z = eye_forward.z + eye_right.z * (screen_x * eye_right.w) + eye_up.z * (screen_y * eye_up.w);
  vec4 near = clamp(depth / kSharpWithin - 1.0, 0.0, 1.0);
  vec4 on = OnRiders(screen_x, screen_y, ray_x * depth, ray_y * depth, ray_z * depth);
  vec4 smear = near * (1.0 - on);
  o_sharp = max(vec4(lessThan(depth, vec4(kSharpWithin))), on);
  o_color = vec4(0.0);
  for (int i = 0; i < 4; ++i) o_color += vec4(texelFetch(_Source, pixels[i], 0).rgb * smear[i], smear[i]) * 0.25;
}

#elif defined(PASS_MOTION)
// From the half-size source.
void main() {
  const float kLongest = 0.03;
  ivec2 pixel = ScenePixel();
  vec2 screen = ScreenPoint(pixel);
  vec4 before = _Reprojection * vec4(screen, texelFetch(_SceneDepth, pixel, 0).r * 2.0 - 1.0, 1.0);
  vec2 streak = before.w > 0.0 ? (screen - before.xy / before.w) * 0.5 * _Terms.x : vec2(0.0);
  streak = clamp(streak, -kLongest, kLongest) * texelFetch(_Source, ivec2(gl_FragCoord.xy), 0).a;
  float pixels = length(streak * target_size.xy);
  float amount = Saturate(pixels * 0.35 - 0.5);
  float count = amount > 0.0 ? min(ceil(pixels * 0.5), _Terms.y) : 0.0;
  // Only what is smeared itself goes into a streak: a sharp thing's colours would leave a ghost round it.
  vec4 sum = vec4(0.0);
  for (float i = 0.5; i < count; ++i) sum += Source(v_uv + streak * (i / count - 0.5));
  o_color = sum.a > 0.0 ? vec4(sum.rgb / sum.a, 1.0) * amount : vec4(0.0);
}

#else
// At full size, so that the streaks of the half-size picture do not spill over the edge of what stays sharp.
uniform sampler2D _Sharp;

void main() {
  ivec2 pixel = ivec2(gl_FragCoord.xy), within = pixel & 1;
  vec4 sharp = texelFetch(_Sharp, pixel / 2, 0);
  vec2 row = within.y == 0 ? sharp.xy : sharp.zw;
  o_color = (within.x == 0 ? row.x : row.y) > 0.5 ? vec4(0.0) : Source(v_uv);
}
#endif

#elif defined(PASS_OVERLAY)
void main() { o_color = Source(v_uv); }

#elif defined(PASS_SOFT_OVERLAY)
// Between four texels, the filter takes their plain average.
void main() {
  vec2 size = vec2(textureSize(_Source, 0));
  o_color = Source(floor(v_uv * size + 0.5) / size);
}

#elif defined(PASS_SHRINK)
// To a quarter of the size: four filtered taps cover all sixteen texels.
void main() {
  vec2 texel = 1.0 / vec2(textureSize(_Source, 0)), other = vec2(texel.x, -texel.y);
  o_color = vec4((Source(v_uv + texel) + Source(v_uv - texel) + Source(v_uv + other) + Source(v_uv - other)).rgb * 0.25, 1.0);
}

#elif defined(PASS_BRIGHT)
// x: the threshold.
void main() {
  vec3 color = Source(v_uv).rgb;
  float peak = mix(Luma(color), max(color.r, color.g), 0.7);
  o_color = vec4(color * Square(Saturate((peak - _Terms.x) / (1.0 - _Terms.x))), 1.0);
}

#elif defined(PASS_BLUR)
// xy: one step along the blur.
void main() {
  vec2 near = _Terms.xy * 1.4, far = _Terms.xy * 3.3;
  o_color = Source(v_uv) * 0.22 + (Source(v_uv + near) + Source(v_uv - near)) * 0.29 + (Source(v_uv + far) + Source(v_uv - far)) * 0.1;
}

#elif defined(PASS_ADAPT)
// x: how far to go towards the picture's mean brightness.
void main() {
  float sum = 0.0;
  for (int i = 0; i < 144; ++i) sum += Luma(Source((vec2(i % 16, i / 16) + 0.5) / vec2(16.0, 9.0)).rgb);
  o_color = vec4(vec3(sum / 144.0), _Terms.x);
}
#endif
#endif
