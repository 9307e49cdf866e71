#pragma once

#include <deque>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/passes/DrawQueue.h"
#include "engine/render/passes/View.h"

namespace kestro {

struct Flare;

/// Builds and draws what faces the camera: particles and flares.
class SpritePass {
 public:
  SpritePass() : flare_material_(Shader::Find("engine/Flare")) {}

  /// Adds one draw for each particle system in view. Returns whether there was any.
  bool QueueParticles(const View& view, uint32_t layer_mask, DrawQueue& queue);
  /// Returns whether any flare is on screen. Drawing them needs the scene's depth.
  bool CollectFlares(const View& view, uint32_t layer_mask);
  void DrawFlares(gl::Drawer& drawer);

 private:
  /// `offset` is from the eye; a w of 0 makes it a direction.
  void AddFlare(const View& view, const Flare& flare, Vec4 offset, Color color, float brightness);

  std::deque<Mesh> meshes_;  ///< Reused from picture to picture.
  std::vector<ParticleSystem::Particle> sorted_;
  Material flare_material_;
  std::vector<gl::Instance> flares_;
};

}  // namespace kestro
