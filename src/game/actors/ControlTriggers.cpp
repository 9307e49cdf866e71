/*
 * Keeps a list of nearby actors from trigger events and searches it for the one that matters:
 * ahead, to fight, or driven by a user. Enter and exit events fill and empty `inside`, and each
 * search reads it through Present, which first drops actors that are gone or switched off. Init
 * must come before the searches, since they measure from `control`.
 */
#include "game/actors/ControlTriggers.h"

#include "engine/physics/Collider.h"
#include "game/actors/Control.h"
#include "game/actors/ControlLink.h"
#include "game/character/PlayerControl.h"
#include "game/character/ragdoll/PlayerRagDoll.h"
#include "game/core/help/nHelpLists.h"

namespace kestro {

namespace {

constexpr float kNothingAhead = 9999;

// Null for a collider whose object has no ControlTriggers, so that scenery and the like never get
// into the list.
Ref<Control> OwnerOfTrigger(const Collider& collider) {
  const Ref<ControlTriggers> trigger = collider.Object().Get<ControlTriggers>();
  return trigger ? trigger->control : nullptr;
}

/// Where one actor is as seen from another.
struct Bearing {
  float distance;
  float cosine;  ///< Of the angle from straight ahead.

  // The cosine runs from 1 straight ahead through 0 at the side to -1 behind, provided that
  // `body_dir` is a unit vector.
  Bearing(const Control& from, const Control& to)
      : distance(DistanceBetween(from.body_pos, to.body_pos)),
        cosine(Dot((to.body_pos - from.body_pos).Normalized(), from.body_dir)) {}
};

}  // namespace

void ControlTriggers::Init(Control& control1) {
  control = control1;
  Object().GetOrAdd<ControlLink>().control = control1;
}

void ControlTriggers::WhenTriggerEntered(Collider& other) {
  if (const Ref<Control> actor = OwnerOfTrigger(other)) inside.push_back(actor);
}

void ControlTriggers::WhenTriggerExited(Collider& other) {
  if (const Ref<Control> actor = OwnerOfTrigger(other)) nHelp::RemoveFast(inside, actor);
}

// Returns the member itself, not a copy, so `inside` must not change while a caller loops over it.
const std::vector<Ref<Control>>& ControlTriggers::Present() {
  std::erase_if(inside, [](const Ref<Control>& actor) { return !actor || !actor->IsActiveAndEnabled(); });
  return inside;
}

Ref<Control> ControlTriggers::NearestInCone(float near_cosine, float far_cosine, float& distance,
                                            const LeftOut& left_out) {
  // The cone narrows with distance until `far_cosine` caps it. With 0.9 and 0.98, an actor 5 m
  // away needs a cosine above 0.94, and from 10 m on the limit stays at 0.98.
  constexpr float kNarrowingPerMetre = 0.008f;
  Ref<Control> nearest;
  distance = kNothingAhead;
  for (const Ref<Control>& actor : Present()) {
    // Whoever sits in something is passed over.
    if (actor->parent_control || (left_out && left_out(*actor))) continue;
    const Bearing bearing(*control, *actor);
    if (bearing.distance < distance &&
        bearing.cosine > Min(near_cosine + kNarrowingPerMetre * bearing.distance, far_cosine)) {
      nearest = actor;
      distance = bearing.distance;
    }
  }
  return nearest;
}

Ref<Control> ControlTriggers::GetTargetForFight() {
  // One who lies gets a fixed -0.9, which beats the starting -1, so he is chosen when nobody
  // better is there. A standing person straight ahead at 2 m scores 1 / 1.6 = 0.625.
  constexpr float kLyingScore = -0.9f, kPenaltyPerMetre = 0.3f;
  Ref<Control> best;
  float best_score = -1;
  for (const Ref<Control>& actor : Present()) {
    const PlayerControl* human = actor.As<PlayerControl>();
    if (!human || human->parent_control || human->isDead()) continue;
    const Bearing bearing(*control, *human);
    const float score =
        human->ragdoll->isRagdolled() ? kLyingScore : bearing.cosine / (1 + kPenaltyPerMetre * bearing.distance);
    if (score > best_score) {
      best = actor;
      best_score = score;
    }
  }
  return best;
}

Ref<Control> ControlTriggers::GetUserControl(bool ignoreInCar) {
  Ref<Control> nearest;
  float nearest_distance = 99999;
  for (const Ref<Control>& actor : Present()) {
    // Direction plays no part here, and a user seated in a vehicle counts unless `ignoreInCar` is
    // set.
    if (!actor->isInputFromUser() || (ignoreInCar && actor->parent_control)) continue;
    if (const float distance = DistanceBetween(actor->body_pos, control->body_pos); distance < nearest_distance) {
      nearest = actor;
      nearest_distance = distance;
    }
  }
  return nearest;
}

}  // namespace kestro
