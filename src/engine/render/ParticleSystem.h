#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/render/Roster.h"

namespace kestro {

class Material;

/// Emits, moves and draws sprites that face the camera.
class ParticleSystem : public Rostered<ParticleSystem> {
 public:
  /// Each particle draws its own value from it.
  struct Range {
    float low = 0;
    float high = 0;
  };
  struct Particle {
    Vec3 position;  ///< In the world, or in the object's space when the system `follows_object`.
    Vec3 velocity;
    Color color;
    float size;
    float angle;  ///< (degrees)
    float spin;   ///< (degrees/s)
    float age;
    float lifetime;
  };

  std::shared_ptr<Material> material;  ///< Of "Particle" or "ParticleAdditive".
  int sorting_order = 0;               ///< As that of a mesh renderer.
  bool plays_on_enable = true;
  bool looping = true;
  float duration = 1;    ///< Of one cycle (s).
  bool emitting = true;  ///< Switched off, the cycle and the living particles go on.
  float rate = 10;       ///< Particles a second.
  int burst = 0;         ///< Particles at the start of each cycle.
  int max_particles = 200;

  Vec3 direction = Vec3::kUp;  ///< In the object's space.
  float spread = 20;           ///< The half angle of the cone around it (degrees); 180 is every way.
  float radius = 0;            ///< Of the ball in which particles start (m).
  Vec3 box;                    ///< The size of a box in which they start, added to the ball (m).
  Range lifetime = {1, 1};     ///< (s)
  Range speed = {1, 1};        ///< (m/s)
  Range size = {1, 1};         ///< (m)
  Range spin;                  ///< (degrees/s)
  Color start_color = Color::kWhite;

  bool follows_object = false;
  float gravity = 0;  ///< As a multiple of the world's; negative rises.
  float drag = 0;     ///< (1/s)
  Curve size_over_life = Curve::Constant(1);
  Curve alpha_over_life = Curve::Linear({{0, 1}, {1, 0}});
  Color end_tint = Color::kWhite;  ///< Multiplies the colour, more and more over a particle's life.
  float stretch = 0;               ///< Draws a streak as long as this many seconds of its flight.
  int sheet_columns = 1;           ///< The texture's frames, played once in a life from the top left.
  int sheet_rows = 1;

  /// Starts a cycle, unless one is running.
  void Play();
  /// Ends the cycle; the particles live on.
  void Stop() { playing_ = false; }
  /// Removes the particles and starts a cycle.
  void Restart();
  void Clear() { particles_.clear(); }
  /// At once, whether or not it is playing.
  void Emit(int count);
  void Simulate(float seconds);

  bool IsPlaying() const { return playing_; }
  int LiveCount() const { return static_cast<int>(particles_.size()); }
  std::span<const Particle> Particles() const { return particles_; }

  void WhenEnabled() override;
  void WhenDisabled() override;
  void AfterFrameStep() override;

 private:
  void MoveParticles(float seconds);
  void RunCycle(float seconds);

  Transient<std::vector<Particle>> particles_;
  Transient<bool> playing_ = false;
  Transient<bool> burst_due_ = false;
  Transient<float> cycle_time_ = 0;
  Transient<float> owed_ = 0;  ///< The fraction of a particle that the rate has earned.
};

}  // namespace kestro
