/*
 * Simulates sprites on the processor. Each step first moves and ages the living particles, then
 * lets a running cycle earn and emit new ones, so a newborn is not moved before the next step.
 * Stopping ends only the cycle, while disabling also removes the particles.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Timing.h"

namespace kestro {
namespace {

/// Apart from the shared source, so that effects never change what happens in the game.
Random& Dice() {
  static Random dice(1);
  return dice;
}

float Draw(ParticleSystem::Range range) { return Dice().Range(range.low, range.high); }

/// Evenly spread over a cone around +z.
Vec3 InCone(float half_degrees) {
  // Equal slices of z cut equal areas from a sphere, so an even draw of z spreads evenly: 60
  // degrees draws from 0.5 to 1, and 180 from -1 to 1.
  const float z = Dice().Range(std::cos(half_degrees * kDegToRad), 1);
  const float turn = Dice().Range(0, 2 * kPi);
  const float across = std::sqrt(Max(0, 1 - z * z));
  return {across * std::cos(turn), across * std::sin(turn), z};
}

}  // namespace

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  burst_due_ = true;
  cycle_time_ = 0;
  owed_ = 0;
}

void ParticleSystem::Restart() {
  Clear();
  // `Play` returns at once while a cycle runs, so that cycle has to end first.
  Stop();
  Play();
}

void ParticleSystem::Emit(int count) {
  const Quat aim = Quat::Looking(direction);
  // The room left caps the count: with 195 of 200 alive, 20 become 5. A count of zero or less
  // emits nothing.
  for (count = std::min(count, max_particles - LiveCount()); count > 0; --count) {
    const Vec3 in_box{Dice().Value() - 0.5f, Dice().Value() - 0.5f, Dice().Value() - 0.5f};
    Particle particle{.position = Dice().InSphere() * radius + Scale(in_box, box),
                      .velocity = aim * InCone(spread) * Draw(speed),
                      .color = start_color,
                      .size = Draw(size),
                      .angle = Dice().Range(0, 360),
                      .spin = Draw(spin),
                      .age = 0,
                      .lifetime = Draw(lifetime)};
    if (!follows_object) {
      particle.position = Object().PointToWorld(particle.position);
      particle.velocity = Object().DirectionToWorld(particle.velocity);
    }
    particles_.push_back(particle);
  }
}

void ParticleSystem::Simulate(float seconds) {
  MoveParticles(seconds);
  if (playing_) RunCycle(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
  if (particles_.empty()) return;
  const Vec3 pull = follows_object ? Object().DirectionToLocal(physics::kGravity) : physics::kGravity;
  const Vec3 fall = pull * (gravity * seconds);
  // Exponential, so two half steps damp as much as one whole step.
  const float damping = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.velocity = particle.velocity * damping + fall;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunCycle(float seconds) {
  // The fraction stays owed: at a rate of 10, a step of 0.25 s earns 2.5, emits 2 and carries 0.5
  // over. Without looping, only the time left in the cycle earns.
  owed_ += rate * (looping ? seconds : Min(seconds, duration - cycle_time_));
  const int due = FloorToInt(owed_);
  owed_ -= due;
  // Whole particles and a burst that fall due while `emitting` is off are dropped, not saved up.
  if (emitting) Emit(due + (burst_due_ ? burst : 0));
  burst_due_ = false;

  cycle_time_ += seconds;
  if (cycle_time_ < duration) return;
  cycle_time_ = 0;
  playing_ = looping;
  burst_due_ = looping;
}

void ParticleSystem::WhenEnabled() {
  Rostered::WhenEnabled();
  if (plays_on_enable) Play();
}

void ParticleSystem::WhenDisabled() {
  Rostered::WhenDisabled();
  Stop();
  Clear();
}

void ParticleSystem::AfterFrameStep() { Simulate(timing::FrameTime()); }

}  // namespace kestro
