#include "game/ai/steering/AI_Human_CalcMoveTo.h"

#include "engine/scene/SceneObject.h"
#include "game/actors/Control.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/steering/AI_CalcWayBlocks.h"
#include "game/ai/steering/AI_RayTrace.h"

namespace kestro {

void AI_Human_CalcMoveTo::WhenCreated() {
  constexpr float kPathLength = 20;
  input = Object().Get<InputControl>();
  wayBlocks = Object().Add<AI_CalcWayBlocks>();
  wayBlocks->maxDist = kPathLength;
  ray_trace = Object().Add<AI_RayTrace>();
}

void AI_Human_CalcMoveTo::WhenDestroyed() {
  if (wayBlocks) wayBlocks->Destroy();
  if (ray_trace) ray_trace->Destroy();
}

void AI_Human_CalcMoveTo::FrameStep() {
  constexpr float kWayBackAhead = 2;
  if (++last_up_inex < kFramesPerDecision) return;
  last_up_inex = 0;
  if (!input->current) return;

  const Vec2 cur_pos = input->current->body_pos.XZ(), cur_dir = input->current->body_dir.XZ().Normalized();
  wayBlocks->Caclulate(cur_pos, cur_dir, false);
  if (wayBlocks->IsInInnerCorridor()) {
    ray_trace->DoRay(wayBlocks->lines_offset, cur_pos, cur_dir);
    move_to_global = ray_trace->GetBestPoint(cur_pos, cur_dir);
  } else {
    wayBlocks->GetPointOnWayByOffset(kWayBackAhead, move_to_global);
  }
}

}  // namespace kestro
