#pragma once

#include <cstdint>
#include <functional>

/// The engine's clocks, in seconds. They are monotonic and start above 0, so that 0 can mean "unset".
namespace kestro::timing {

inline constexpr float kPhysicsStep = 1.f / 60;

/// Scaled time, which stands still in a pause. Inside a physics step it is that step's time.
double GameTime();
/// The scaled length of this frame; inside a physics step, the step's.
float FrameTime();
float UnscaledFrameTime();
/// The sum of the unscaled frame times.
double UnscaledTime();
/// The wall clock now, which also counts while the machine sleeps. Any thread may read it.
double RealTime();
/// Replaces the wall clock, for a run on virtual time; an empty function restores it.
void SetRealTimeSource(std::function<double()> source);
/// The monotonic clock that work is charged against when a frame gives it a budget, as loading has. Any thread may
/// read it.
double WorkClock();
/// Replaces the work clock, so that what fits in a budget is the same on every run; an empty function restores it.
void SetWorkClockSource(std::function<double()> source);

float TimeScale();
/// Takes effect with the next frame. At 0, frames run with a frame time of 0 and physics does not run.
void SetTimeScale(float scale);

/// Logic frames begun so far.
int64_t FrameCount();
/// Pictures drawn so far; one picture may stand for several logic frames.
int64_t PictureCount();

}  // namespace kestro::timing
