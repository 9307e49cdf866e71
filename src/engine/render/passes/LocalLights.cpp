#include "engine/render/passes/LocalLights.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace kestro {
namespace {

constexpr int kForwardLights = gl::ViewUniforms::kMaxLights;
/// Makes a light of intensity 1 about as bright as the sun at a third of its range.
constexpr float kGain = 2.5f;
/// Below every cosine, so that a point light is a spot whose cone leaves nothing out.
constexpr float kNoCone = -3;
/// Lights this close that shine the same way, such as a car's two headlamps, light as one: a picture then has room
/// for twice as many cars' beams, and each costs a pixel half as much.
constexpr float kTwinSpacing = 2.5f;  // (m)
constexpr float kTwinAlignment = 0.99f;
/// Lighting.shader draws a spot whose cone's cosine is above this as a dome, and a wider one as a point light's ball.
constexpr float kDomeCone = 0.1f;
/// The dome's faces: segments round its axis, rings from the pole of its cap down to the rim, as the shader has them.
constexpr int kDomeSegments = 16, kDomeRings = 4;
/// Beyond the corners of the ball round a point light, as a share of its range.
constexpr float kBallReach = 1.25f;
/// An eye this near a lamp's volume counts as inside it, whatever its near plane (m).
constexpr float kEyeMargin = 0.5f;

/// Round a spot's light, a cone from the lamp as wide as its beam, capped by the ball of its range. Flat faces must
/// hold what they stand for: the rim is widened until the cone's faces touch the beam's edge between their corners, and
/// the whole is pushed out until the cap's faces clear the ball.
struct DomeShape {
  float rim;    ///< Half the angle of its cone (radians).
  float reach;  ///< How far its rim and cap lie from the lamp, as a share of the range.

  explicit DomeShape(float cone) {
    const float half_step = kPi / kDomeSegments;
    rim = std::atan(std::sqrt(1 - Square(cone)) / (cone * std::cos(half_step)));
    reach = 1 / (std::cos(half_step) * std::cos(rim / (2 * kDomeRings)));
  }
  /// Where a vertex of `Dome()` lies, as a share of the range, along the lamp's axis z.
  Vec3 Corner(Vec3 vertex) const {
    if (vertex.z < 0) return Vec3::kZero;
    const float polar = vertex.z * rim;
    return Vec3{vertex.x * std::sin(polar), vertex.y * std::sin(polar), std::cos(polar)} * reach;
  }
};

/// The dome's vertices, which the shader places for each spot's cone: the lamp at z -1, the pole of its cap at the
/// origin, and on each ring the direction round the axis in x and y and the share of the rim's angle in z.
const std::shared_ptr<Mesh>& Dome() {
  static const std::shared_ptr<Mesh> dome = [] {
    MeshData data{.submeshes = {{}}};
    data.positions = {{0, 0, -1}, Vec3::kZero};
    for (int ring = 1; ring <= kDomeRings; ++ring) {
      for (int segment = 0; segment < kDomeSegments; ++segment) {
        const float around = 2 * kPi * static_cast<float>(segment) / kDomeSegments;
        data.positions.push_back({std::cos(around), std::sin(around), static_cast<float>(ring) / kDomeRings});
      }
    }
    const auto at = [](int ring, int segment) {
      return static_cast<uint32_t>(2 + (ring - 1) * kDomeSegments + segment % kDomeSegments);
    };
    std::vector<uint32_t>& triangles = data.submeshes[0];
    for (int segment = 0; segment < kDomeSegments; ++segment) {
      triangles.insert(triangles.end(), {0, at(kDomeRings, segment), at(kDomeRings, segment + 1)});
      triangles.insert(triangles.end(), {1, at(1, segment + 1), at(1, segment)});
      for (int ring = 1; ring < kDomeRings; ++ring) {
        const uint32_t a = at(ring, segment), b = at(ring, segment + 1), c = at(ring + 1, segment + 1),
                       d = at(ring + 1, segment);
        triangles.insert(triangles.end(), {a, b, c, a, c, d});
      }
    }
    // Each triangle wound as the cube's are, seen from a point on the axis that every dome holds.
    const MeshData& cube = Mesh::Cube()->Data();
    const Vec3 a = cube.positions[cube.submeshes[0][0]], b = cube.positions[cube.submeshes[0][1]],
               c = cube.positions[cube.submeshes[0][2]];
    const bool cube_outward = Dot(Cross(b - a, c - a), a + b + c) > 0;
    const DomeShape shape(0.5f);
    for (size_t first = 0; first < triangles.size(); first += 3) {
      const Vec3 p = shape.Corner(data.positions[triangles[first]]),
                 q = shape.Corner(data.positions[triangles[first + 1]]),
                 r = shape.Corner(data.positions[triangles[first + 2]]);
      const bool outward = Dot(Cross(q - p, r - p), p + q + r - Vec3{0, 0, 1.5f}) > 0;
      if (outward != cube_outward) std::swap(triangles[first + 1], triangles[first + 2]);
    }
    data.normals.assign(data.positions.size(), Vec3::kForward);
    data.uvs.assign(data.positions.size(), Vec2::kZero);
    return Mesh::Create(std::move(data), "Dome");
  }();
  return dome;
}

/// Round a point light: a ball of triangles with every face at least 0.5 from its middle, so that it holds the same
/// ball as the unit cube does and covers far less of the screen round it.
const std::shared_ptr<Mesh>& Ball() {
  static const std::shared_ptr<Mesh> ball = [] {
    constexpr int kRings = 6, kSegments = 10;
    MeshData data{.submeshes = {{}}};
    data.positions.push_back(Vec3::kDown);
    for (int ring = 1; ring < kRings; ++ring) {
      const float latitude = kPi * static_cast<float>(ring) / kRings;
      for (int segment = 0; segment < kSegments; ++segment) {
        const float longitude = 2 * kPi * static_cast<float>(segment) / kSegments;
        data.positions.push_back(
            {std::sin(latitude) * std::cos(longitude), -std::cos(latitude), std::sin(latitude) * std::sin(longitude)});
      }
    }
    data.positions.push_back(Vec3::kUp);
    const auto last = static_cast<uint32_t>(data.positions.size() - 1);
    const auto at = [](int ring, int segment) {
      return static_cast<uint32_t>(1 + ring * kSegments + segment % kSegments);
    };
    std::vector<uint32_t>& triangles = data.submeshes[0];
    for (int segment = 0; segment < kSegments; ++segment) {
      triangles.insert(triangles.end(), {0, at(0, segment), at(0, segment + 1)});
      triangles.insert(triangles.end(), {last, at(kRings - 2, segment + 1), at(kRings - 2, segment)});
      for (int ring = 0; ring + 1 < kRings - 1; ++ring) {
        const uint32_t a = at(ring, segment), b = at(ring, segment + 1), c = at(ring + 1, segment + 1),
                       d = at(ring + 1, segment);
        triangles.insert(triangles.end(), {a, b, c, a, c, d});
      }
    }
    // Each triangle wound as the cube's are, and the whole pushed out until its nearest face is as far as theirs.
    const MeshData& cube = Mesh::Cube()->Data();
    const auto outward = [](const MeshData& mesh, size_t first) {
      const Vec3 a = mesh.positions[mesh.submeshes[0][first]], b = mesh.positions[mesh.submeshes[0][first + 1]],
                 c = mesh.positions[mesh.submeshes[0][first + 2]];
      return Dot(Cross(b - a, c - a), a + b + c) > 0;
    };
    float nearest = kFloatMax;
    for (size_t first = 0; first < triangles.size(); first += 3) {
      if (outward(data, first) != outward(cube, 0)) std::swap(triangles[first + 1], triangles[first + 2]);
      const Vec3 a = data.positions[triangles[first]], b = data.positions[triangles[first + 1]],
                 c = data.positions[triangles[first + 2]];
      nearest = Min(nearest, std::abs(Dot(Cross(b - a, c - a).Normalized(), a)));
    }
    for (Vec3& position : data.positions) {
      data.normals.push_back(position);
      data.uvs.push_back(Vec2::kZero);
      position = position * (0.5f / nearest);
    }
    return Mesh::Create(std::move(data), "Ball");
  }();
  return ball;
}

}  // namespace

bool LocalLights::Source::HoldsEye(Vec3 eye) const {
  const Vec3 offset = eye - position;
  if (cone <= kDomeCone) return offset.Length() < range * kBallReach + kEyeMargin;
  const DomeShape dome(cone);
  const float ahead = Dot(offset, forward), aside = std::sqrt(Max(offset.LengthSquared() - Square(ahead), 0));
  return offset.Length() < range * dome.reach + kEyeMargin &&
         aside * std::cos(dome.rim) - ahead * std::sin(dome.rim) < kEyeMargin;
}

bool LocalLights::Source::IsTwinOf(const Source& other) const {
  return stand_in == other.stand_in && foremost == other.foremost &&
         DistanceBetween(position, other.position) < kTwinSpacing && Dot(forward, other.forward) > kTwinAlignment &&
         std::abs(cone - other.cone) < 0.01f && std::abs(range - other.range) < 0.1f * range;
}

void LocalLights::Source::Merge(const Source& twin) {
  position = Lerp(position, twin.position, twin.intensity / (intensity + twin.intensity));
  amount += twin.amount;
  intensity += twin.intensity;
}

void LocalLights::Collect(View& view, uint32_t layer_mask, bool deferred) {
  sources_.clear();
  for (const Light* light : Light::Running()) {
    const SceneObject& object = light->Object();
    if (light->type == LightType::kSun || !(light->intensity > 0 && light->range > 0)) continue;
    if (!(layer_mask >> object.Layer() & 1) || (deferred && light->stand_in)) continue;
    const float cone =
        light->type == LightType::kSpot ? std::cos(Clamp(light->spot_angle, 1, 179) * kDegToRad / 2) : kNoCone;
    const Source source{object.Position(), object.Forward(), ToLight(light->color) * (light->intensity * kGain),
                        light->intensity,  light->range,     cone,
                        light->stand_in,   light->foremost};
    if (!(source.position + source.forward).IsFinite()) continue;
    const auto twin = std::ranges::find_if(sources_, [&](const Source& other) { return other.IsTwinOf(source); });
    if (twin == sources_.end()) {
      sources_.push_back(source);
    } else {
      twin->Merge(source);
    }
  }

  lights_.clear();
  for (const Source& source : sources_) {
    const float ahead = source.cone > 0.5f ? source.range / (2 * source.cone) : 0;
    const Vec3 center = source.position + source.forward * ahead;
    const float radius = source.cone > 0.5f ? ahead : source.range;
    if (!view.frustum.Touches(center, radius)) continue;
    const gl::Instance packed{{Extend(source.position - view.eye, 1 / source.range),
                               Extend(source.amount, 2 / (1 - source.cone)), Extend(source.forward, source.cone)}};
    lights_.push_back({packed, center, radius, source.intensity * radius / (radius + DistanceBetween(center, view.eye)),
                       source.HoldsEye(view.eye), source.stand_in, source.foremost});
  }
  // The lights proper first, the foremost of them ahead of the rest; each part by importance.
  std::ranges::sort(lights_, [](const Entry& a, const Entry& b) {
    if (a.stand_in != b.stand_in) return b.stand_in;
    return a.foremost != b.foremost ? a.foremost : a.importance > b.importance;
  });
  forward_count_ =
      static_cast<int>(std::min(std::ranges::count(lights_, false, &Entry::stand_in), std::ptrdiff_t{kForwardLights}));
  for (int i = 0; i < forward_count_; ++i) view.uniforms.lights[i] = lights_[i].packed;
  const std::span<const Entry> forward = std::span(lights_).first(forward_count_);
  for (Entry& light : std::span(lights_).subspan(forward_count_)) {
    light.over_forward = std::ranges::any_of(forward, [&](const Entry& other) {
      return DistanceBetween(light.center, other.center) < light.radius + other.radius;
    });
  }
  view.uniforms.depth_terms.z = static_cast<float>(forward_count_);
}

bool LocalLights::Reach(const Bounds& box) const {
  return std::ranges::any_of(std::span(lights_).first(forward_count_), [&](const Entry& light) {
    return (box.ClosestPoint(light.center) - light.center).LengthSquared() < Square(light.radius);
  });
}

void LocalLights::BrightenPicture(gl::Drawer& drawer, const Material& lighting) {
  // Where the forward passes' lamps may shine too, each pixel is told what they gave it, to know how light its surface
  // is. That makes a pixel twice as dear, and is left out elsewhere. A street lamp over the car's beams needs it as
  // much as any: told nothing, it took the road where the beams fade out for white, and ringed them in its colour.
  for (const bool over_forward : {false, true}) {
    brightening_.clear();
    for (const Entry& light : std::span(lights_).subspan(forward_count_)) {
      if (light.over_forward == over_forward) brightening_.push_back(light);
    }
    if (!brightening_.empty()) DrawVolumes(drawer, lighting, brightening_, "BRIGHTEN", {.local_lights = over_forward});
  }
}

void LocalLights::DrawVolumes(gl::Drawer& drawer, const Material& lighting) {
  DrawVolumes(drawer, lighting, lights_, "VOLUMES", {});
}

void LocalLights::DrawVolumes(gl::Drawer& drawer, const Material& lighting, std::span<const Entry> lights,
                              std::string_view pass, gl::Conditions conditions) {
  drawer.ClampDepth(true);
  // From outside, a volume's near side is drawn, over what lies beyond it; from inside, its far side, over what lies
  // before it. The shader fits the dome to a spot's cone, and takes the ball as it is.
  const std::string around_eye_pass = Format("{}_AROUND_EYE", pass);
  for (const bool around_eye : {false, true}) {
    const int drawn_pass = lighting.GetShader()->FindPass(around_eye ? around_eye_pass : pass);
    if (!drawer.SetMaterial(lighting, drawn_pass, conditions)) continue;
    for (const bool spot : {true, false}) {
      instances_.clear();
      for (const Entry& light : lights) {
        if ((light.packed.rows[2].w > kDomeCone) == spot && light.holds_eye == around_eye) {
          instances_.push_back(light.packed);
        }
      }
      if (!instances_.empty()) drawer.Draw(spot ? *Dome() : *Ball(), 0, instances_);
    }
  }
  drawer.ClampDepth(false);
}

}  // namespace kestro
