#pragma once

namespace kestro {

/// Decides how many logic frames each picture stands for. Every logic frame is one physics step long, so the two never
/// beat against each other; a display near 60 Hz gets exactly one for each refresh, in spite of jitter.
class FramePacer {
 public:
  /// Beyond this the game slows down rather than show hardly any pictures.
  static constexpr int kMostFramesPerPicture = 6;

  /// `now` is a steady clock, in seconds.
  explicit FramePacer(double now) : last_time_(now) {}

  /// Seconds to sleep before the next picture, for at most `pictures_per_second` (0 for no limit).
  double TimeToWait(double now, int pictures_per_second) const;
  /// The logic frames to run now; at least 1.
  int TakeFrames(double now);

 private:
  double Owed(double now) const;

  double last_time_;
  double owed_ = 0;  ///< Logic frames that were due at `last_time_` and not run; slightly negative when ahead.
};

}  // namespace kestro
