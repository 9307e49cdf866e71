// A mark on the static world. Each override is how far the mark replaces that side of the surface under it.
@include include/Lighting.glsl
@property _Color 1 1 1 1
@property _Diffuse texture
@property _Diffuse_Tiling 1 1 0 0
@property _BumpMap texture -> BUMPED
@property _BumpScale 1
@property _specular 0 0 0 0.3  // a: gloss.
@property _colorOverride 1
@property _bumpOverride 1
@property _specularOverride 1
@property _opacity 1
@order 260

uniform vec4 _Color, _Diffuse_Tiling, _specular;
uniform float _BumpScale, _colorOverride, _bumpOverride, _specularOverride, _opacity;
uniform sampler2D _Diffuse, _BumpMap, _SpecRoughnessCopy;

VARYING vec2 v_uv;
VARYING vec4 v_color;
VARYING vec3 v_offset;
VARYING vec3 v_normal;
VARYING vec3 v_tangent;
VARYING vec3 v_bitangent;
VARYING float v_depth;

#ifdef VERTEX
void main() {
  v_offset = ToOffset(a_position);
  gl_Position = ToClip(v_offset);
  v_depth = gl_Position.w;
  v_uv = a_uv * _Diffuse_Tiling.xy + _Diffuse_Tiling.zw;
  v_color = a_color * _Color * vec4(1.0, 1.0, 1.0, _opacity);
  v_normal = ToWorldNormal(a_normal);
  // A flat decal's quad has no tangents; its u runs along x.
  bool has_tangent = dot(a_tangent.xyz, a_tangent.xyz) > 0.0;
  v_tangent = normalize(ToWorldAxes(has_tangent ? a_tangent.xyz : vec3(1.0, 0.0, 0.0)));
  v_bitangent = cross(v_normal, v_tangent) * (has_tangent ? a_tangent.w : -1.0);
}
#else
vec3 MarkNormal() {
#ifdef BUMPED
  vec2 lean = (texture(_BumpMap, v_uv).xy * 2.0 - 1.0) * _BumpScale;
  return normalize(v_normal + v_tangent * lean.x + v_bitangent * lean.y);
#else
  return normalize(v_normal);
#endif
}

#ifdef PASS_DEFERRED
void main() {
  vec4 color = v_color * texture(_Diffuse, v_uv);
  o_albedo = vec4(color.rgb, color.a * _colorOverride);
  o_normal = vec4(MarkNormal() * 0.5 + 0.5, color.a * _bumpOverride);
  o_emission = vec4(0.0, 0.0, 0.0, color.a * _colorOverride);
  // Blending leaves the roughness as it is, so a mark on a polished surface is kept from shining more than that does.
  float gloss_below = 1.0 - texture(_SpecRoughnessCopy, gl_FragCoord.xy * target_size.zw).a;
  o_specular = vec4(max(_specular.rgb, 0.27 * min(_specular.a, gloss_below)), color.a * _specularOverride);
}
#else
out vec4 o_color;

void main() {
  vec4 color = v_color * texture(_Diffuse, v_uv);
  Surface surface = Surface(color.rgb, vec3(0.0), 0.0, MarkNormal(), vec3(0.0));
  vec3 lit = Shade(surface, v_offset, Sunlit(v_offset, v_normal), ForwardLights(v_offset, surface.normal));
  o_color = vec4(Fogged(lit, v_depth), color.a * _colorOverride);
}
#endif
#endif
