#include "engine/app/FramePacer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Timing.h"

namespace kestro {
namespace {

constexpr double kFrame = timing::kPhysicsStep;
/// The part of a frame by which it may start early. A refresh that comes a little soon is then not missed.
constexpr double kEarliness = 0.25;
/// The part of a frame forgotten with each picture, so that a 59.94 Hz display never adds up to a double frame.
constexpr double kDrift = 0.004;

}  // namespace

double FramePacer::Owed(double now) const { return owed_ + (now - last_time_) / kFrame; }

double FramePacer::TimeToWait(double now, int pictures_per_second) const {
  const double wanted = pictures_per_second > 0 ? std::round(1 / (kFrame * pictures_per_second)) : 1;
  const double missing = std::clamp<double>(wanted, 1, kMostFramesPerPicture) - Owed(now);
  return missing > kEarliness ? missing * kFrame : 0;
}

int FramePacer::TakeFrames(double now) {
  owed_ = std::min<double>(Owed(now), kMostFramesPerPicture);
  last_time_ = now;
  const int frames = std::max(1, static_cast<int>(owed_ + kEarliness));
  owed_ -= frames;
  owed_ -= std::clamp(owed_, -kDrift, kDrift);
  return frames;
}

}  // namespace kestro
