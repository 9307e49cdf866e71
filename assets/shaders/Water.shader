// The sea: an opaque, level surface whose waves come from its place in the world.
@include include/Lighting.glsl
@property _Color 0.06 0.3 0.42 1
@property _Shallow 0.25 0.66 0.66 1  // Where the vertex colour's red is 1.
@keyword WATER_SIMPLE
@vertex_color 0 0 0 1
@order 245
@pass FORWARD

uniform vec4 _Color, _Shallow;
uniform sampler2D _Noise;

VARYING vec3 v_offset;
VARYING float v_shore;
VARYING float v_depth;

#ifdef VERTEX
void main() {
  v_offset = ToOffset(a_position);
  gl_Position = ToClip(v_offset);
  v_depth = gl_Position.w;
  v_shore = a_color.r;
}
#else
out vec4 o_color;

void main() {
  vec2 place = v_offset.xz + eye.xz;
  vec2 slope = texture(_Noise, place * vec2(0.021, 0.033) + eye.w / 100.0).gb - 0.5;
#if !defined(WATER_SIMPLE) && DETAIL >= 300
  slope += (texture(_Noise, place * mat2(0.004, 0.003, -0.005, 0.006) - eye.w / 240.0).gb - 0.5) * 0.8;
#endif
  vec3 normal = normalize(vec3(slope.x, 2.6, slope.y));
  vec3 view = normalize(v_offset);
  vec3 mirrored = reflect(view, normal);
  mirrored.y = abs(mirrored.y) + 0.05;

  float sunlit = Sunlit(v_offset, vec3(0.0, 1.0, 0.0));
  vec3 body = mix(_Color.rgb, _Shallow.rgb, v_shore);
  vec3 light = ambient_up.rgb + sun_light.rgb * (SunFacing(normal) * sunlit) + ForwardLights(v_offset, normal);
  float share = 0.02 + 0.5 * Square(Square(1.0 - abs(dot(view, normal))));
  float glint = 3.0 / Square(1.0 + 500.0 * max(1.0 - dot(normalize(mirrored), sun_direction.xyz), 0.0));
  vec3 sum = mix(body * body * light, Surroundings(mirrored), share) + sun_light.rgb * (glint * sunlit);
  o_color = vec4(Fogged(Shoulder(sqrt(sum)), v_depth), 1.0);
}
#endif
