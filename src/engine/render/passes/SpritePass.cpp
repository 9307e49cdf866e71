/*
 * Turns particles and lens flares into camera-facing quads. Each visible particle system is
 * copied, sorted and written into a reused mesh of its own, which goes into the draw queue with
 * the system's material. Flares are gathered as instances by `CollectFlares` and drawn later by
 * `DrawFlares`, so the two must be called in that order for the same view.
 */
#include "engine/render/passes/SpritePass.h"

#include <algorithm>

#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"

namespace kestro {
namespace {

using Particle = ParticleSystem::Particle;

/// Half the two sides of a particle's sprite.
std::pair<Vec3, Vec3> SpriteAxes(const View& view, const Particle& particle, float half_size, float stretch) {
  Vec2 along{std::cos(particle.angle * kDegToRad), std::sin(particle.angle * kDegToRad)};
  float half_length = half_size;
  // The velocity as seen on the screen. If there is any, it replaces the particle's angle and
  // lengthens the sprite: a speed of 3 to the right with a stretch of 0.2 gives a streak of 0.6,
  // so 0.3 more on each side.
  const Vec2 streak = Vec2{Dot(particle.velocity, view.right), Dot(particle.velocity, view.up)} * stretch;
  if (streak != Vec2::kZero) {
    along = streak.Normalized();
    half_length += streak.Length() / 2;
  }
  // The second side is the first turned by a quarter, (-y, x), and keeps the plain width.
  return {(view.right * along.x + view.up * along.y) * half_length,
          (view.up * along.x - view.right * along.y) * half_size};
}

void AddSprite(MeshData& mesh, const View& view, const ParticleSystem& system, const Particle& particle) {
  // A lifetime of zero counts as fully aged, which avoids the division.
  const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
  Color color = particle.color * Lerp(Color::kWhite, system.end_tint, life);
  color.a *= Clamp01(system.alpha_over_life.Evaluate(life));
  const float half_size = particle.size * system.size_over_life.Evaluate(life) / 2;
  if (color.a < 1.f / 255 || !view.frustum.Touches(particle.position, half_size * 2)) return;

  const auto [across, upward] = SpriteAxes(view, particle, half_size, system.stretch);
  const int columns = std::max(system.sheet_columns, 1), rows = std::max(system.sheet_rows, 1);
  // At life 1 a sheet of 16 frames would give frame 16, so the last one, 15, is held.
  const int frame = std::min(ToInt(life * columns * rows), columns * rows - 1);
  const auto first = static_cast<uint32_t>(mesh.positions.size());
  for (Vec2 corner : Mesh::Quad()->Data().uvs) {
    mesh.positions.push_back(particle.position + across * (corner.x * 2 - 1) + upward * (corner.y * 2 - 1));
    // Frames run from the top row down while v runs up. In a 4 by 4 sheet frame 5 is column 1 of
    // the second row, so v spans 2/4 to 3/4.
    mesh.uvs.push_back({(frame % columns + corner.x) / columns, (rows - 1 - frame / columns + corner.y) / rows});
    mesh.colors.push_back(color);
  }
  for (uint32_t corner : Mesh::Quad()->Data().submeshes[0]) mesh.submeshes[0].push_back(first + corner);
}

/// Keeps the arrays' memory.
MeshData& Emptied(Mesh& mesh) {
  MeshData& data = mesh.Edit();
  data.positions.clear();
  data.uvs.clear();
  data.colors.clear();
  data.submeshes.resize(1);
  data.submeshes[0].clear();
  return data;
}

}  // namespace

bool SpritePass::QueueParticles(const View& view, uint32_t layer_mask, DrawQueue& queue) {
  gl::Conditions conditions = view.conditions;
  conditions.soft_particles = render::Quality().soft_particles && view.perspective;
  size_t used = 0;
  for (const ParticleSystem* system : ParticleSystem::Running()) {
    const SceneObject& object = system->Object();
    if (system->LiveCount() == 0 || !system->material || !(layer_mask >> object.Layer() & 1)) continue;

    sorted_.assign(system->Particles().begin(), system->Particles().end());
    // Such particles are stored in the object's space. Only the sorted copy is converted, so the
    // system's own stay as they are.
    if (system->follows_object) {
      for (Particle& particle : sorted_) {
        particle.position = object.PointToWorld(particle.position);
        particle.velocity = object.DirectionToWorld(particle.velocity);
      }
    }
    // A NaN would break the strict order that the sort requires.
    std::erase_if(sorted_, [](const Particle& particle) { return !particle.position.IsFinite(); });
    // Farthest first, so that nearer sprites blend over those behind them.
    std::ranges::sort(sorted_, {}, [&](const Particle& particle) { return -Dot(particle.position, view.forward); });

    // The queue gets a pointer to the mesh, so each queued system needs its own. One that ends up
    // empty is not counted, and the next system takes it over.
    if (used == meshes_.size()) meshes_.emplace_back();
    Mesh& mesh = meshes_[used];
    MeshData& data = Emptied(mesh);
    for (const Particle& particle : sorted_) AddSprite(data, view, *system, particle);
    if (data.positions.empty()) continue;
    ++used;
    queue.Add({system->material.get(), &mesh, 0, system->material->GetShader()->ForwardPass(), conditions,
               &Mat4::kIdentity, DistanceBetween(mesh.LocalBounds().Center(), view.eye), system->sorting_order});
  }
  return used > 0;
}

bool SpritePass::CollectFlares(const View& view, uint32_t layer_mask) {
  // Cleared before the early return, so that `DrawFlares` does not repeat the flares of an earlier
  // view.
  flares_.clear();
  if (!view.perspective) return false;
  for (const Light* light : Light::Running()) {
    const SceneObject& object = light->Object();
    if (!light->flare || !(layer_mask >> object.Layer() & 1)) continue;
    // The sun is a direction, and w = 0 keeps any translation out of it; other lights are points
    // relative to the eye.
    const Vec4 offset =
        light->type == LightType::kSun ? Extend(-object.Forward(), 0) : Extend(object.Position() - view.eye, 1);
    AddFlare(view, *light->flare, offset, light->color, Min(light->intensity, 1));
  }
  for (const LensFlare* source : LensFlare::Running()) {
    const SceneObject& object = source->Object();
    if (!source->flare || !(layer_mask >> object.Layer() & 1)) continue;
    AddFlare(view, *source->flare, Extend(object.Position() - view.eye, 1), source->color, source->brightness);
  }
  return !flares_.empty();
}

void SpritePass::DrawFlares(gl::Drawer& drawer) {
  if (!flares_.empty() && drawer.SetMaterial(flare_material_, 0)) drawer.Draw(*Mesh::Quad(), 0, flares_);
}

void SpritePass::AddFlare(const View& view, const Flare& flare, Vec4 offset, Color color, float brightness) {
  constexpr float kEdgeFade = 0.15f;
  const Vec4 clip = view.uniforms.view_projection * offset;
  // Written as a negation so that NaN is turned away along with what lies behind the eye.
  if (!(clip.w > 0)) return;
  const Vec2 source{clip.x / clip.w, clip.y / clip.w};
  // Fades out towards the edge of the screen: a source at 0.94 has (1 - 0.94) / 0.15 = 0.4 of its
  // strength, and one at 1 or beyond has none.
  const float inside = Clamp01((1 - Max(std::abs(source.x), std::abs(source.y))) / kEdgeFade);
  const float strength = brightness * inside * render::GetEnvironment().flare_strength;
  if (!(strength > 0)) return;

  // A depth of -1 marks a source that is infinitely far away; real depths are above zero here.
  const float depth = offset.w == 0 ? -1 : clip.w;
  for (const Flare::Element& element : flare.elements) {
    // Elements lie on the line through the source and the middle of the screen: position 0 is at
    // the source, 1 in the middle, and 2 mirrors (0.6, 0.2) to (-0.6, -0.2).
    const Vec2 center = source * (1 - element.position);
    flares_.push_back({{{center.x, center.y, element.size, static_cast<float>(element.shape)},
                        (element.color * color).Shaded(element.color.a * strength).ToVec4(),
                        {source.x, source.y, depth, 0}}});
  }
}

}  // namespace kestro
