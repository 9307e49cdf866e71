#include "game/ai/steering/AI_Human_CalcMoveTo.h"

#include "engine/scene/SceneObject.h"
#include "game/actors/Control.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/steering/AI_CalcWayBlocks.h"
#include "game/ai/steering/AI_RayTrace.h"
#include "game/core/math/LineVector2.h"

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
  GoRoundCars(cur_pos);
}

void AI_Human_CalcMoveTo::GoRoundCars(Vec2 pos) {
  // A car's box and a walker's half width, with room to spare; a box this size holds any car of the town.
  constexpr float kHalfWidth = 1.6f, kHalfLength = 3, kReach = 15;
  for (const Ref<Control>& actor : Control::controls) {
    if (!actor->ToCar() || actor->input || DistanceBetween(actor->body_pos.XZ(), pos) > kReach) continue;
    const Vec2 centre = actor->body_pos.XZ(), forward = actor->body_dir.XZ().Normalized();
    const Vec2 right{forward.y, -forward.x};
    const auto local = [&](Vec2 point) { return Vec2{Dot(point - centre, right), Dot(point - centre, forward)}; };
    const auto world = [&](Vec2 point) { return centre + right * point.x + forward * point.y; };
    const Vec2 from = local(pos), to = local(move_to_global);
    const bool inside = std::abs(from.x) < kHalfWidth && std::abs(from.y) < kHalfLength;
    bool crosses = inside;
    const Vec2 corners[] = {
        {-kHalfWidth, -kHalfLength}, {kHalfWidth, -kHalfLength}, {kHalfWidth, kHalfLength}, {-kHalfWidth, kHalfLength}};
    for (int i = 0; i < 4 && !crosses; ++i)
      crosses = LineVector2{from, to}.intersection({corners[i], corners[(i + 1) % 4]});
    if (!crosses) continue;
    // Round the side that he is on: to the corner at his end, then along the side to the corner at the far end.
    const float side = from.x != 0 ? std::copysign(1.f, from.x) : std::copysign(1.f, to.x);
    const bool beside = std::abs(from.x) >= kHalfWidth * 0.9f && std::abs(from.y) < kHalfLength;
    const float end = beside || inside ? std::copysign(1.f, to.y - from.y) : std::copysign(1.f, from.y);
    constexpr float kBeyond = 1.1f;  // A corner just past the box, so that reaching it he is clear of that end or side.
    move_to_global =
        world({side * kHalfWidth * kBeyond, end * kHalfLength * (beside || inside ? kBeyond : 1 / kBeyond)});
    return;
  }
}

}  // namespace kestro
