/*
 * Runs one frame in a fixed order: loads, clocks, physics, frame steps, routines, animation, late
 * steps, drawing and clean-up. All of it shares one set of clocks, which `timing` reads, and which
 * answers differently inside a physics step.
 */
#include "engine/scene/Frame.h"

#include <ctime>

#include "engine/scene/ObjectStore.h"
#include "engine/scene/SceneLoads.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Timing.h"

namespace kestro {
namespace {

constexpr double kClockStart = 0.02;

struct Clocks {
  double game_time = kClockStart;
  double unscaled_time = kClockStart;
  double unsimulated = 0;  ///< Game time that physics has yet to catch up with.
  float frame_time = 0;
  float unscaled_frame_time = 0;
  float scale = 1;
  int64_t frames = 0;
  int64_t pictures = 0;
  bool in_physics_step = false;
};
constinit Clocks clocks;
std::function<double()> real_time_source;
std::function<double()> work_clock_source;

double SecondsOf(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double SecondsSinceBoot() { return SecondsOf(CLOCK_BOOTTIME); }

// Physics is owed scaled time, so at a scale of 0 no new steps fall due while the unscaled clock
// runs on.
void AdvanceClocks(double seconds) {
  const double scaled = seconds * clocks.scale;
  clocks.game_time += scaled;
  clocks.unsimulated += scaled;
  clocks.unscaled_time += seconds;
  clocks.frame_time = static_cast<float>(scaled);
  clocks.unscaled_frame_time = static_cast<float>(seconds);
  ++clocks.frames;
}

void Run(const std::function<void()>& system) {
  if (system) Guarded("The frame", system);
}

void RunAll(Callback step, void (Component::*callback)()) {
  Scheduler& scheduler = Scheduler::Get();
  // Pending starts go first, so that `WhenStarted` comes before a component's first step.
  scheduler.RunStarts();
  scheduler.CloseList(step);
  scheduler.RunSteps(step, callback);
}

void RunPhysicsSteps(const FrameSystems& systems) {
  constexpr double kRounding = 1e-6;  // A frame of 1/60 s has exactly one step, in whichever precision it is given.
  // What is left over waits for the next frame: with steps of 1/60 s, a frame of 0.04 s runs two
  // and keeps about 0.0067 s.
  while (clocks.unsimulated >= timing::kPhysicsStep - kRounding) {
    clocks.unsimulated -= timing::kPhysicsStep;
    // The tolerance can leave a tiny negative or positive remainder, which would otherwise carry
    // over into later frames.
    if (clocks.unsimulated < kRounding) clocks.unsimulated = 0;
    clocks.in_physics_step = true;
    RunAll(Callback::kPhysicsStep, &Component::PhysicsStep);
    Run(systems.simulate);
    clocks.in_physics_step = false;
  }
}

}  // namespace

void RunFrame(double seconds, const FrameSystems& systems) {
  Scheduler& scheduler = Scheduler::Get();
  scene::AdvanceLoads();
  // Runs before the clocks advance, so these starts still see the previous frame's time.
  scheduler.RunStarts();
  AdvanceClocks(seconds);
  RunPhysicsSteps(systems);

  scheduler.RunStarts();
  scheduler.CloseList(Callback::kAfterFrameStep);  // Whoever a frame step enables first steps in the next frame.
  RunAll(Callback::kFrameStep, &Component::FrameStep);
  scheduler.RunRoutines(/*end_of_frame=*/false);
  scheduler.RunStarts();
  Run(systems.animate);
  // Not `RunAll`, which would close the list again and let in whoever was enabled since it was
  // closed above.
  scheduler.RunSteps(Callback::kAfterFrameStep, &Component::AfterFrameStep);
  Run(systems.after_steps);

  Run(systems.draw);
  if (systems.draw) ++clocks.pictures;
  scheduler.RunRoutines(/*end_of_frame=*/true);
  ObjectStore::Get().EndFrame();
}

void RunGuiPass() { RunAll(Callback::kGuiPass, &Component::GuiPass); }

namespace timing {

// Inside a physics step this is the step's own time. In a frame of 0.04 s with steps of 1/60 s,
// the first sees the frame's time less 0.0233 s, the second less 0.0067 s.
double GameTime() { return clocks.game_time - (clocks.in_physics_step ? clocks.unsimulated : 0); }
float FrameTime() { return clocks.in_physics_step ? kPhysicsStep : clocks.frame_time; }
float UnscaledFrameTime() { return clocks.unscaled_frame_time; }
double UnscaledTime() { return clocks.unscaled_time; }

double RealTime() {
  // Set at the first call, whose result is therefore about `kClockStart`. The boot clock also
  // counts time spent suspended.
  static const double start = SecondsSinceBoot() - kClockStart;
  return real_time_source ? real_time_source() : SecondsSinceBoot() - start;
}

void SetRealTimeSource(std::function<double()> source) { real_time_source = std::move(source); }
// Unlike the boot clock, the monotonic one stands still on Linux while the machine is suspended.
double WorkClock() { return work_clock_source ? work_clock_source() : SecondsOf(CLOCK_MONOTONIC); }
void SetWorkClockSource(std::function<double()> source) { work_clock_source = std::move(source); }
float TimeScale() { return clocks.scale; }
// A negative scale becomes 0, so a change of scale cannot turn game time back.
void SetTimeScale(float scale) { clocks.scale = Max(scale, 0); }
int64_t FrameCount() { return clocks.frames; }
int64_t PictureCount() { return clocks.pictures; }

}  // namespace timing
}  // namespace kestro
