#include "game/ai/steering/CalcMoveToAndSpeed.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/ControlTriggers.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/AI.h"
#include "game/ai/AI_Car_Traffic.h"
#include "game/ai/routes/AI_TrassaBlock.h"
#include "game/character/PlayerControl.h"
#include "game/character/cars/PlayerEnterTo.h"
#include "game/core/math/mRandom.h"
#include "game/core/time/nTime.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/physics/CarPh.h"

namespace kestro {

void CalcMoveToAndSpeed::WhenCreated() { input = Object().Get<InputControl>(); }

void CalcMoveToAndSpeed::UpdateIt() {
  const Ref<Control> actor = input->currentOrParent();
  if (!actor) return;
  UpdateMoveTo(*actor);
  UpSpeed(*actor);
}

void CalcMoveToAndSpeed::UpdateMoveTo(const Control& control) {
  constexpr float kLookAheadAtRest = 4;  // Metres, and one second's drive more.
  if (++last_up_inex < kFramesPerTarget) return;
  last_up_inex = 0;
  move_to_global =
      wayBlocks.Caclulate(input->ai->GetBlocks(), control.body_pos.XZ(), control.body_dir.XZ().Normalized(),
                          std::abs(control.body_linear.z) + kLookAheadAtRest);
  if (passing_ && !UpPassing(control)) {
    passing_ = nullptr;
    giving_way_ = false;
  }
}

void CalcMoveToAndSpeed::UpSpeed(const Control& control) {
  constexpr int kFramesPerDecision = 5;
  constexpr float kLeastGas = 0.01f, kHardBraking = 0.6f;
  if (++count_waite_logik < kFramesPerDecision) return;
  count_waite_logik = 0;

  cur_speed = control.body_linear.z;
  val_break = hand_break = 0;
  up = kCruisingGas;
  const Ref<Control> obstacle = UpForwardControls(control);
  UpPatience(control, obstacle);
  if (passing_) KeepOffPassed(control);
  if (!passing_) GiveWayAtJoin(control);
  if (std::abs(cur_speed) < kCrawl && isSomebodyComingIn(control)) up = 0;
  if (up < kLeastGas) {
    hand_break = 1;
    up = 0;
    if (val_break < kHardBraking) val_break = 0;
  }
  up = Clamp01(up);
  val_break = Clamp01(val_break);
  WaitAfterStop(obstacle);
  // Town speed: the gas eases off over the last few km/h below it and is gone above, with no brake.
  constexpr float kTownSpeed = 34 / 3.6f, kEasing = 4 / 3.6f;
  up *= Clamp01((kTownSpeed - cur_speed) / kEasing);
  was_backing_ = std::exchange(backing_, false);
  if (passing_) BackOffToPass(control, obstacle);
  if (passing_) HoldBeforePullingOut(control);
}

void CalcMoveToAndSpeed::HoldBeforePullingOut(const Control& control) {
  // It may have had to back off first, or have waited to get room, while others came the other way.
  constexpr float kStillInLane = 1;  // From the stranded car's line (m).
  const Vec2 left{-pass_dir_.y, pass_dir_.x};
  const float out = Dot(control.body_pos.XZ() - passing_->body_pos.XZ(), left);
  if (giving_way_ || out > kStillInLane || up <= 0 || isClearToPass(control, *passing_, pass_dir_)) return;
  up = 0;
  hand_break = 1;
}

bool CalcMoveToAndSpeed::isSomebodyComingIn(const Control& control) {
  // A car that stood for the player keeps standing while he makes for its door: he has pressed E beside it, and it
  // would otherwise move off under his hand once it had waited its usual moment.
  return std::ranges::any_of(Control::controls, [&](const Ref<Control>& actor) {
    const Ref<PlayerControl> walker = actor.As<PlayerControl>();
    return walker && walker->enterTo && walker->enterTo->enter_to_control.Get() == &control;
  });
}

namespace {

/// How far the car's hull reaches forwards and backwards from its centre (m); none for anyone on foot.
std::pair<float, float> HullReach(const Control& actor) {
  const Ref<CarControl> car = actor.ToCar();
  const Ref<MeshCollider> hull = car && car->ph_car ? car->ph_car->Object().Get<MeshCollider>() : nullptr;
  if (!hull) return {0, 0};
  const Bounds bounds = hull->LocalBounds();
  return {bounds.max.z, -bounds.min.z};
}

/// Half the width of the car's hull (m); a saloon's for anyone on foot.
float HullHalfWidth(const Control& actor) {
  constexpr float kSaloon = 0.9f;
  const Ref<CarControl> car = actor.ToCar();
  const Ref<MeshCollider> hull = car && car->ph_car ? car->ph_car->Object().Get<MeshCollider>() : nullptr;
  if (!hull) return kSaloon;
  const Bounds bounds = hull->LocalBounds();
  return Max(bounds.max.x, -bounds.min.x);
}

/// How far the car's hull reaches from its centre towards `way`, whichever way it is turned (m).
float HullReachTowards(const Control& actor, Vec2 way) {
  const Vec2 forward = actor.body_dir.XZ().Normalized(), right{forward.y, -forward.x};
  const auto [front, back] = HullReach(actor);
  const float along = Dot(forward, way);
  return (along > 0 ? along * front : -along * back) + std::abs(Dot(right, way)) * HullHalfWidth(actor);
}

/// How far the point lies ahead of `from` along `dir` (m).
float Along(Vec2 point, Vec2 from, Vec2 dir) { return Dot(point - from, dir); }

bool isLyingDead(const Control& actor) { return !actor.ToCar() && actor.isDead(); }

/// How far a body lying on the road reaches from its middle (m).
constexpr float kLying = 0.6f;

/// Between its nose and the tail of a stranded car, enough to turn out round it in one go (m).
constexpr float kRoomToSwingOut = 5;

}  // namespace

Ref<Control> CalcMoveToAndSpeed::UpForwardControls(const Control& control) {
  float distance = 0;
  // Somebody lying dead whose middle is clear of its flanks, as beside a car left in the road, across the line
  // between two lanes, is edged past; the wheels may brush an arm.
  const Vec2 right = Vec2{control.body_dir.z, -control.body_dir.x}.Normalized();
  const auto not_in_its_way = [&](const Control& actor) {
    const float aside = std::abs(Dot(actor.body_pos.XZ() - control.body_pos.XZ(), right));
    return &actor == passing_.Get() || (isLyingDead(actor) && aside > HullHalfWidth(control)) ||
           isStandingClearOfLane(control, actor) || isWaitingOffItsWay(control, actor);
  };
  Ref<Control> ahead = control.triggers ? control.triggers->GetForwardNear(distance, not_in_its_way) : nullptr;
  // Its driver, pulled out and beaten, may lie beside a car left in the road: it stands behind the car, as if he were
  // not there, and goes round both.
  constexpr float kSameWay = 0.7f;  // Cosine.
  if (const Ref<Control> car = ahead ? StrandedCarBeside(*ahead) : nullptr;
      car && Dot(car->body_dir.XZ(), control.body_dir.XZ()) > kSameWay) {
    ahead = car == passing_ ? nullptr : car;
    distance = DistanceBetween(control.body_pos, car->body_pos);
  }
  const auto slow_for = [&](const Control& actor, float centres_apart) {
    SlowFor(Max(centres_apart - StandingGap(control, actor), 0),
            cur_speed - Max(Dot(actor.body_linearW, control.body_dir), 0));
  };
  if (ahead) slow_for(*ahead, distance);
  // Going round a car left in the road it is off its lane on purpose, and the cars on the lane are none of its
  // business: one that has come to stand beside it, behind the same car, waits for it to go first.
  const Ref<Control> on_lane = passing_ ? nullptr : NearestOnItsWay(control, not_in_its_way);
  if (!on_lane || on_lane == ahead) return ahead;
  slow_for(*on_lane, *wayBlocks.AheadOnTheWay(control.body_pos.XZ(), on_lane->body_pos.XZ(), kOnItsWay));
  return ahead ? ahead : on_lane;
}

bool CalcMoveToAndSpeed::isWaitingOffItsWay(const Control& control, const Control& actor) const {
  // As the one on the main lane that lets it in, which it faces as it turns in: the turn takes it past.
  constexpr float kLookOut = 50;  // For the join (m).
  constexpr float kClear = 1;     // Between the two cars' sides (m).
  const Ref<InputControl> driver = actor.ToCar() ? actor.GetHandleInput() : nullptr;
  const Ref<AI_Car_Traffic> mind = driver && driver->ai ? driver->ai->GetAiCarTraffic() : nullptr;
  if (!mind || !mind->calc_move_to->holding_at_join_ || isStranded(actor)) return false;
  const std::optional<CalcWayBlocks::Join> mine = wayBlocks.NextJoin(control.body_pos.XZ(), kLookOut);
  const std::optional<CalcWayBlocks::Join> its = mind->calc_move_to->wayBlocks.NextJoin(actor.body_pos.XZ(), kLookOut);
  if (!mine || !its || mine->next != its->next || mine->into == its->into) return false;
  const float aside = HullHalfWidth(control) + HullHalfWidth(actor) + kClear;
  return !wayBlocks.AheadOnTheWay(control.body_pos.XZ(), actor.body_pos.XZ(), aside);
}

Ref<Control> CalcMoveToAndSpeed::NearestOnItsWay(const Control& control,
                                                 const std::function<bool(const Control&)>& left_out) const {
  // Where the lane bends, as through a turn, the car that it follows is off to the side of its nose, and the cone
  // ahead misses it. So it also looks for a car on the lane itself.
  constexpr float kFar = 30;  // m
  const Vec2 me = control.body_pos.XZ();
  Ref<Control> nearest;
  float nearest_along = kInfinity;
  for (const Ref<Control>& other : Control::controls) {
    if (other.Get() == &control || !other->ToCar() || !other->IsActiveAndEnabled() || left_out(*other)) continue;
    const Vec2 there = other->body_pos.XZ();
    if (DistanceBetween(me, there) > kFar) continue;
    // Of two side by side where lanes merge, only the one behind waits.
    if (Dot(me - there, other->body_dir.XZ()) > 0) continue;
    const std::optional<float> along = wayBlocks.AheadOnTheWay(me, there, kOnItsWay, kFar);
    if (along && *along < nearest_along) {
      nearest = other;
      nearest_along = *along;
    }
  }
  return nearest;
}

void CalcMoveToAndSpeed::SlowFor(float gap, float closing) {
  constexpr float kBrakingGap = 6, kHeadwaySeconds = 0.8f, kHeadwayAtRest = 5;
  if (gap >= kHeadwaySeconds * std::abs(cur_speed) + kHeadwayAtRest) return;
  const float room = gap / kBrakingGap;
  float gas = kCruisingGas * room;
  if (cur_speed > kCrawl) {
    float brake = room < 1 ? std::pow(1 - room, 0.75f) : 0;
    // A light brake near the gap's end cannot stop a car that comes at cruising speed: behind a standing queue each
    // arrival would knock into the last. So it brakes at least as hard as it must to stand at the gap's end.
    constexpr float kFullBraking = 7;  // m/s², a little less than any car's pedal gives.
    constexpr float kMargin = 0.5f;    // m, for the decisions' own pace and the pedals' lag.
    if (closing > 0) {
      const float needed = Square(closing) / (2 * Max(gap - kMargin, 0.1f)) / kFullBraking;
      if (needed > brake) {
        brake = Clamp01(needed);
        gas *= 1 - brake;
      }
    }
    val_break = Max(val_break, brake);
  } else {
    hand_break = Max(hand_break, 1 - std::abs(cur_speed));
  }
  up = Min(up, gas);
}

namespace {

/// Of the lanes that run into one at a join, the one that goes on straightest; its traffic has the right of way.
const AI_TrassaBlock& MainLaneInto(const AI_TrassaBlock& next) {
  return **std::ranges::max_element(next.in_blocks, {},
                                    [&](const AI_TrassaBlock* in) { return Dot(in->dir, next.dir); });
}

/// How far back from the join the lane that ends with `into` comes closer to the main lane than two cars side by side
/// could pass (m).
float MergingLength(const AI_TrassaBlock& into, const AI_TrassaBlock& main) {
  constexpr float kApart = 3.5f, kStep = 0.5f, kFurthest = 25;
  const AI_TrassaBlock* block = &into;
  const AI_TrassaBlock* before_main = main.in_blocks.size() == 1 ? main.in_blocks.front() : nullptr;
  float block_ends = 0;  // How far back from the join `block` ends.
  for (float back = 0; back < kFurthest; back += kStep) {
    while (block && back - block_ends > block->dist) {
      block_ends += block->dist;
      block = block->in_blocks.size() == 1 ? block->in_blocks.front() : nullptr;
    }
    if (!block) return back;
    const Vec2 point = block->pos_out - block->dir * (back - block_ends);
    const float apart =
        Min(main.PerpendicularDist(point), before_main ? before_main->PerpendicularDist(point) : kInfinity);
    if (apart > kApart) return back;
  }
  return kFurthest;
}

}  // namespace

void CalcMoveToAndSpeed::GiveWayAtJoin(const Control& control) {
  constexpr float kLookOut = 50;     // How far ahead it looks for a join (m).
  constexpr float kGapSeconds = 3;   // The gap that it waits for: so many seconds of the oncoming car's speed...
  constexpr float kGapAtRest = 10;   // ...and so many metres more (m).
  constexpr float kFillsJoin = 7;    // Whose middle is less far beyond the join still fills it (m).
  constexpr float kShortOfJoin = 4;  // Where a car on the main lane stands for one that pulls in, at least (m).
  constexpr float kOnLane = 1.5f;    // From a lane's middle (m).
  constexpr float kFullBraking = 7;  // m/s²
  constexpr float kSameWay = 0.7f;   // Cosine.
  // Should two that wait for each other be wedged together, as after a knock, the one that has waited long goes on
  // past any that stand.
  constexpr float kLongestHold = 10000, kGoesFor = 4000;  // Game ms.
  // One that has stood at the head of its lane so long, for a gap that a stream of traffic does not leave, is let in.
  constexpr float kLetInAfter = 6000;  // Game ms.
  // Beyond where it would pull in: standing, it may stop a headway at rest short of that (m).
  constexpr float kAtTheHead = 6;
  const bool was_holding = std::exchange(holding_at_join_, false);
  const bool ignores_standing = nTime::GameThisFrame < goes_on_until_;
  if (std::abs(cur_speed) >= kCrawl) stood_at_join_since_ = 0;

  const Vec2 me = control.body_pos.XZ();
  const std::optional<CalcWayBlocks::Join> join = wayBlocks.NextJoin(me, kLookOut);
  if (!join) {
    stood_at_join_since_ = 0;
    return;
  }
  const Vec2 at = join->into->pos_out;
  const AI_TrassaBlock& main = MainLaneInto(*join->next);
  const bool pulls_in = join->into != &main;
  // How far back from the join it would stand with its nose: where it pulls in, short of where its lane comes close
  // to the main lane; on the main lane, as far short, or its nose would stand in the way of the car that it lets in.
  float short_of_join = pulls_in ? MergingLength(*join->into, main) : kShortOfJoin;
  for (const AI_TrassaBlock* other : join->next->in_blocks) {
    if (!pulls_in && other != &main) short_of_join = Max(short_of_join, MergingLength(*other, main));
  }
  // How far its nose is from where it would stand; once it cannot stand there any more it goes on.
  const float stand = join->ahead - HullReach(control).first - short_of_join;
  if (stand < Square(Max(cur_speed, 0)) / (2 * kFullBraking)) return;

  const auto holds_it = [&](const InputControl& controller, const Control& car) {
    // One that itself waits for somebody else to go first is no reason to wait, unless it has waited long to pull in.
    const CalcMoveToAndSpeed& its_mind = *controller.ai->GetAiCarTraffic()->calc_move_to;
    const bool waited_long =
        its_mind.stood_at_join_since_ > 0 && nTime::GameThisFrame - its_mind.stood_at_join_since_ > kLetInAfter;
    if (its_mind.holding_at_join_ && (pulls_in || !waited_long)) return false;
    const Vec2 there = car.body_pos.XZ();
    const float speed = Max(car.body_linear.z, 0);
    const bool same_way = Dot(car.body_dir.XZ(), join->next->dir) > kSameWay;
    if (pulls_in) {
      // One that has just come through fills the join still.
      if (Dot(there - at, join->next->dir) >= 0 && DistanceBetween(there, at) < kFillsJoin && same_way) return true;
      // So does one on the main lane short of it, whichever way it means to go on.
      std::optional<float> to_join = its_mind.wayBlocks.DistanceToEndOf(there, main);
      if (main.PerpendicularDist(there) < kOnLane && Dot(car.body_dir.XZ(), main.dir) > kSameWay)
        to_join = Dot(at - there, main.dir);
      if (to_join && *to_join >= 0 && *to_join < speed * kGapSeconds + kGapAtRest) return true;
    }
    // From the main lane, or another side, it lets in one that has begun to pull in, or waited long to.
    for (const AI_TrassaBlock* other : join->next->in_blocks) {
      if (other == join->into || other == &main) continue;
      const std::optional<float> to_join = its_mind.wayBlocks.DistanceToEndOf(there, *other);
      const float begun = MergingLength(*other, main) + (waited_long ? kAtTheHead : 0);
      if (to_join && *to_join >= 0 && *to_join - HullReach(car).first < begun) return true;
    }
    return false;
  };
  for (const Ref<InputControl>& controller : InputControl::inputs) {
    const Ref<Control> car = controller->currentOrParent();
    if (!car || car.Get() == &control || !controller->ai->isCarTraffic() || isStranded(*car)) continue;
    if ((ignores_standing && car->linM < kCrawl) || !holds_it(*controller, *car)) continue;
    if (!was_holding) holding_since_ = nTime::GameThisFrame;
    if (nTime::GameThisFrame - holding_since_ > kLongestHold) {
      goes_on_until_ = nTime::GameThisFrame + kGoesFor;
      return;
    }
    holding_at_join_ = true;
    if (stood_at_join_since_ == 0 && std::abs(cur_speed) < kCrawl) stood_at_join_since_ = nTime::GameThisFrame;
    SlowFor(stand, cur_speed);
    return;
  }
}

bool CalcMoveToAndSpeed::isStranded(const Control& actor) {
  // Somebody lying dead in its lane is gone round like a car left there.
  if (isLyingDead(actor)) return actor.linM < kCrawl;
  if (!actor.ToCar()) return false;
  const Ref<InputControl> driver = actor.GetHandleInput();
  const bool driven = driver && !driver->ai->isEmpty() && driver->current && driver->current->isAlive();
  return actor.linM < kCrawl && !driven;
}

bool CalcMoveToAndSpeed::isStandingClearOfLane(const Control& control, const Control& actor) const {
  // A car parked at the kerb with its wheels in the street, like the one at the player's home, is seen ahead from a
  // way off, but leaves room to drive by in the lane. One left in the lane that comes the other way is still slowed
  // for, which gives those held up behind it a gap to go round it.
  // One going round such a car that stands half way out, with no room left to back into its lane, waits for those
  // that come the other way to go by on its side: they do, where it leaves them room.
  constexpr float kRoomBeside = 0.3f;  // Between the two cars' sides (m).
  if (!actor.ToCar()) return false;
  const bool waits_going_round = isGoingRound(actor) && actor.linM < kCrawl;
  if (!isStranded(actor) && !waits_going_round) return false;
  // Beside the line that it drives along now, too: off its lane itself, it may be heading straight at it.
  const float clear = HullHalfWidth(actor) + HullHalfWidth(control) + kRoomBeside;
  const Vec2 there = actor.body_pos.XZ();
  const std::optional<float> sideways = wayBlocks.SidewaysFromLane(there);
  const float right_of_its_line = Cross(there - control.body_pos.XZ(), control.body_dir.XZ().Normalized());
  if (!sideways) return false;
  if (*sideways > clear && right_of_its_line > clear) return true;
  return waits_going_round && *sideways < -clear && right_of_its_line < -clear;
}

Ref<Control> CalcMoveToAndSpeed::StrandedCarBeside(const Control& actor) {
  constexpr float kBeside = 2;  // Beyond the car's hull (m).
  if (!isLyingDead(actor)) return nullptr;
  const auto found = std::ranges::find_if(Control::controls, [&](const Ref<Control>& car) {
    if (!car->ToCar() || !car->IsActiveAndEnabled() || !isStranded(*car)) return false;
    const auto [front, back] = HullReach(*car);
    return DistanceBetween(car->body_pos.XZ(), actor.body_pos.XZ()) < Max(front, back) + kBeside;
  });
  return found == Control::controls.end() ? nullptr : *found;
}

void CalcMoveToAndSpeed::UpPatience(const Control& control, const Ref<Control>& ahead) {
  // Longer than a car behind it waits for one that moves off, so that it never sets off round a queue.
  constexpr float kPatience = 6000;  // Game ms.
  if (passing_ || !ahead || std::abs(cur_speed) >= kCrawl || !isStranded(*ahead)) {
    stood_behind_since_ = 0;
    return;
  }
  if (stood_behind_since_ == 0) stood_behind_since_ = nTime::GameThisFrame;
  const Vec2 way = control.body_dir.XZ().Normalized();
  if (nTime::GameThisFrame - stood_behind_since_ < kPatience || !isClearToPass(control, *ahead, way)) return;
  stood_behind_since_ = 0;
  passing_ = ahead;
  pass_dir_ = way;
  // It may have stood close behind it before it was left there.
  backing_for_room_ = GapToPassed(control) < kRoomToSwingOut - 1;
  passing_since_ = nTime::GameThisFrame;
  last_up_inex = kFramesPerTarget;  // Heads off at once.
}

float CalcMoveToAndSpeed::PassingSideways(const Control& control, const Control& stranded, Vec2 way) {
  constexpr float kRoomBeside = 0.6f;  // Between the two cars' sides, or its side and somebody lying there (m).
  float sideways = HullHalfWidth(stranded) + HullHalfWidth(control) + kRoomBeside;
  const Vec2 left{-way.y, way.x};
  for (const Ref<Control>& actor : Control::controls) {
    if (!actor->IsActiveAndEnabled() || StrandedCarBeside(*actor) != &stranded) continue;
    const float beside = Dot(actor->body_pos.XZ() - stranded.body_pos.XZ(), left);
    sideways = Max(sideways, beside + kLying + HullHalfWidth(control) + kRoomBeside);
  }
  return sideways;
}

bool CalcMoveToAndSpeed::isClearToPass(const Control& control, const Control& stranded, Vec2 way) {
  // The oncoming side must stay clear for as long as it takes to get past at a crawl, even of cars at full speed.
  constexpr float kClearAhead = 70, kClearBehind = 3, kHalfLane = 3;  // m
  constexpr float kPastIt = 8;      // Beyond the stranded car's nose, where it is back in its lane (m).
  constexpr float kSameWay = 0.7f;  // Cosine.
  const Vec2 me = control.body_pos.XZ(), left{-way.y, way.x};
  const float line = PassingSideways(control, stranded, way);
  const float beyond_it = Along(stranded.body_pos.XZ(), me, way) + HullReach(stranded).first;
  return std::ranges::none_of(Control::controls, [&](const Ref<Control>& other) {
    if (other.Get() == &control || other.Get() == &stranded || other->parent_control || !other->IsActiveAndEnabled() ||
        StrandedCarBeside(*other) == &stranded) {
      return false;
    }
    const Vec2 offset = other->body_pos.XZ() - me;
    const float along = Dot(offset, way);
    if (along < -kClearBehind || along > kClearAhead || std::abs(Dot(offset, left) - line) > kHalfLane) return false;
    // Somebody on foot further on is no reason to stay put: it is back in its lane by then, and slows for him there
    // as for anybody ahead. Where the road bends he may well stand on the pavement.
    if (!other->ToCar() && along > beyond_it + kPastIt) return false;
    // A car ahead of it that goes its way is no danger.
    return along < beyond_it || Dot(other->body_dir.XZ(), way) < kSameWay;
  });
}

bool CalcMoveToAndSpeed::UpPassing(const Control& control) {
  constexpr float kLeadOn = 2;      // How far ahead of itself it aims, beside the stranded car (m).
  constexpr float kClear = 1;       // Beyond the stranded car's nose, before it turns back into its lane (m).
  constexpr float kGiveUp = 20000;  // Game ms.
  constexpr float kInLane = 1;      // From the stranded car's line (m).
  if (!passing_->IsActiveAndEnabled() || !isStranded(*passing_)) return false;
  const Vec2 stranded = passing_->body_pos.XZ(), me = control.body_pos.XZ();
  const Vec2 left{-pass_dir_.y, pass_dir_.x};
  // Half way out it goes on: in its lane again, it would steer into the stranded car's tail.
  const std::optional<float> sideways = wayBlocks.SidewaysFromLane(me);
  const bool in_lane = std::abs(sideways ? *sideways : Dot(me - stranded, left)) < kInLane;
  if (in_lane && nTime::GameThisFrame - passing_since_ > kGiveUp) return false;
  const float ahead_of_it = -Along(stranded, me, pass_dir_);
  if (ahead_of_it > HullReach(*passing_).first + HullReach(control).second + kClear) return false;
  move_to_global =
      backing_ ? BackingTarget(control)
               : stranded + left * PassingSideways(control, *passing_, pass_dir_) + pass_dir_ * (ahead_of_it + kLeadOn);
  return true;
}

Vec2 CalcMoveToAndSpeed::BackingTarget(const Control& control) const {
  // Giving way, it backs with its tail towards a point of its lane a few metres behind it; backing for room, it turns
  // its nose a little further out. Either way it keeps its nose pointing the way that it wants: backing turns a car
  // the other way from driving, so the wheels go to the other side of that heading. Turned to its lane all the way
  // back, they would swing it round across the road.
  constexpr float kBackTo = 6;                  // m
  constexpr float kTurnedOut = 25 * kDegToRad;  // From its way along the road.
  const Vec2 me = control.body_pos.XZ(), heading = control.body_dir.XZ().Normalized();
  const Vec2 left{-pass_dir_.y, pass_dir_.x};
  const Vec2 in_lane = me - left * Dot(me - passing_->body_pos.XZ(), left) - pass_dir_ * kBackTo;
  const Vec2 wanted =
      giving_way_ ? (me - in_lane).Normalized() : pass_dir_ * std::cos(kTurnedOut) + left * std::sin(kTurnedOut);
  return me + (heading * (2 * Dot(wanted, heading)) - wanted) * kBackTo;
}

bool CalcMoveToAndSpeed::isNoseOutBeside(const Control& control) const {
  // Its front corner on the stranded car's side, against that car's furthest corner: it may stand askew.
  constexpr float kRoomBeside = 0.3f;  // m
  const Vec2 left{-pass_dir_.y, pass_dir_.x};
  const Vec2 forward = control.body_dir.XZ().Normalized(), right{forward.y, -forward.x};
  const Vec2 corner = control.body_pos.XZ() + forward * HullReach(control).first + right * HullHalfWidth(control);
  return Dot(corner - passing_->body_pos.XZ(), left) > HullReachTowards(*passing_, left) + kRoomBeside;
}

float CalcMoveToAndSpeed::GapToPassed(const Control& control) const {
  return Along(passing_->body_pos.XZ(), control.body_pos.XZ(), pass_dir_) - HullReachTowards(control, pass_dir_) -
         HullReachTowards(*passing_, -pass_dir_);
}

void CalcMoveToAndSpeed::KeepOffPassed(const Control& control) {
  // Until its nose is out beyond the stranded car's side it must not run into its tail, as when it set off too near
  // to turn out in one go: it goes no faster than it could stop short of it with an easy brake, and stops there.
  constexpr float kRoomBetween = 0.5f;  // m
  constexpr float kEasyBraking = 2;     // m/s²
  const float gap = GapToPassed(control);
  if (gap < 0 || isNoseOutBeside(control)) return;
  const float room = gap - kRoomBetween;
  if (room <= 0) {
    up = 0;
    return;
  }
  const float fastest = std::sqrt(2 * kEasyBraking * room);
  if (cur_speed <= fastest) return;
  up = 0;
  val_break = Max(val_break, Clamp01(cur_speed - fastest));
}

void CalcMoveToAndSpeed::BackOffToPass(const Control& control, const Ref<Control>& ahead) {
  // Nose to tail it cannot turn out, as when it had come to stand behind the car before its driver left it. Met by
  // a car that comes the other way before it is past the stranded car, it backs into its lane again and waits.
  // Once it backs for room, it backs far enough to turn out well.
  constexpr float kRoomToTurnOut = 1.5f, kRoomBehind = 0.5f;  // m
  constexpr float kReversing = 0.4f, kHeadOn = -0.5f, kBackInLane = 1;
  const Vec2 me = control.body_pos.XZ();
  const float gap = GapToPassed(control);
  giving_way_ = giving_way_ || (ahead && ahead->ToCar() && Dot(ahead->body_dir, control.body_dir) < kHeadOn) ||
                (gap >= 0 && isMetHeadOn(control));
  // Its nose counts: turned out, it would stand in the way of one that comes the other way.
  const Vec2 nose = me + control.body_dir.XZ().Normalized() * HullReach(control).first;
  const float out = std::abs(Dot(nose - passing_->body_pos.XZ(), Vec2{-pass_dir_.y, pass_dir_.x}));
  if (giving_way_ && gap > kRoomToTurnOut && out < kBackInLane) {
    // Back in its lane it waits there, and sets off round it again as soon as nobody comes.
    giving_way_ = false;
    passing_since_ = nTime::GameThisFrame;
    return;
  }
  if (gap < 0 || gap > kRoomToSwingOut || isNoseOutBeside(control)) backing_for_room_ = false;
  if (gap >= 0 && gap < kRoomToTurnOut && !isNoseOutBeside(control)) backing_for_room_ = true;
  if (!giving_way_ && !backing_for_room_) return;
  const Vec2 left{-pass_dir_.y, pass_dir_.x};
  // Backing that gets it nowhere for a while, as against a kerb or a bumper, counts as no room too.
  constexpr float kStalled = 1000;  // Game ms.
  if (!was_backing_ || std::abs(cur_speed) > kCrawl / 2) backing_moves_at_ = nTime::GameThisFrame;
  const bool stalled = was_backing_ && nTime::GameThisFrame - backing_moves_at_ > kStalled;
  const bool blocked_behind = stalled || std::ranges::any_of(Control::controls, [&](const Ref<Control>& other) {
                                if (other.Get() == &control || other->parent_control || !other->IsActiveAndEnabled())
                                  return false;
                                const Vec2 offset = other->body_pos.XZ() - me;
                                const float behind = -Dot(offset, pass_dir_);
                                return behind > 0 &&
                                       behind < HullReach(control).second + HullReach(*other).first + kRoomBehind &&
                                       std::abs(Dot(offset, left)) < HullHalfWidth(control) + HullHalfWidth(*other);
                              });
  if (blocked_behind) {
    // With no more room behind, it turns out as well as it can, and backs again, further turned, should it not do.
    // Giving way with no room to back into its lane, it waits where it is, and goes on once nobody is near.
    backing_for_room_ = false;
    const bool head_on = ahead && ahead->ToCar() && Dot(ahead->body_dir, control.body_dir) < kHeadOn;
    if (giving_way_ && !head_on && !isMetHeadOn(control)) giving_way_ = false;
    return;
  }
  up = hand_break = 0;
  val_break = kReversing;  // Standing, the brake pedal backs it.
  backing_ = true;
  move_to_global = BackingTarget(control);
}

bool CalcMoveToAndSpeed::isMetHeadOn(const Control& control) const {
  // Seen from its side, not only by what is straight ahead: turned out, it may stand askew to one that has stopped
  // short of its nose.
  constexpr float kNear = 15, kHalfLane = 2.5f, kHeadOn = -0.5f;  // m, m, cosine
  const Vec2 me = control.body_pos.XZ(), left{-pass_dir_.y, pass_dir_.x};
  const float line = PassingSideways(control, *passing_, pass_dir_);
  return std::ranges::any_of(Control::controls, [&](const Ref<Control>& other) {
    if (other.Get() == &control || other == passing_ || other->parent_control || !other->ToCar() ||
        !other->IsActiveAndEnabled()) {
      return false;
    }
    const Vec2 there = other->body_pos.XZ();
    const float along = Along(there, me, pass_dir_);
    return along > 0 && along < kNear && std::abs(Dot(there - passing_->body_pos.XZ(), left) - line) < kHalfLane &&
           Dot(other->body_dir.XZ().Normalized(), pass_dir_) < kHeadOn;
  });
}

float CalcMoveToAndSpeed::StandingGap(const Control& control, const Control& ahead) {
  // Between the centres of two saloons this leaves a little room between the bumpers; a lorry or a van needs the
  // same room from its own nose or tail, or the queue behind it stands pressed against it.
  // Behind a car left in the road it stands further back, where it has room to turn out round it; behind one that
  // goes round such a car too, which may have to back to turn out.
  constexpr float kBetweenCentres = 5, kBetweenBumpers = 0.4f, kRoomToTurnOut = 6;
  const float reach = HullReach(control).first + HullReach(ahead).second;
  const bool leave_room = isStranded(ahead) || isGoingRound(ahead);
  return Max(kBetweenCentres, reach + (leave_room ? kRoomToTurnOut : kBetweenBumpers));
}

bool CalcMoveToAndSpeed::isGoingRound(const Control& actor) {
  const Ref<InputControl> driver = actor.GetHandleInput();
  if (!driver || !driver->ai || !driver->ai->isCarTraffic()) return false;
  const Ref<AI_Car_Traffic> mind = driver->ai->GetAiCarTraffic();
  return mind && mind->calc_move_to && mind->calc_move_to->passing_;
}

void CalcMoveToAndSpeed::WaitAfterStop(const Ref<Control>& obstacle) {
  if (up == 0) {
    timeFullStopBecauseControl = nTime::GameThisFrame;
    waitTimeBeforeCanMove = obstacle.As<PlayerControl>() ? mRandom::Range(1500, 3500) : mRandom::Range(500, 1500);
  } else if (timeFullStopBecauseControl > 0 &&
             nTime::GameThisFrame - timeFullStopBecauseControl < waitTimeBeforeCanMove) {
    hand_break = 1;
    up = 0;
  } else {
    timeFullStopBecauseControl = 0;
  }
}

}  // namespace kestro
