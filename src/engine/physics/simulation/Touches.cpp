/*
 * Turns the pairs found during a step into begin, stay and end callbacks on the components of both
 * sides. Contacts and overlaps are first added to the current list, with contact points pooled in
 * one shared array. The report then sorts that list, compares it with the previous step's, tells
 * each side in turn and keeps the list for the next comparison. Pairs are matched by collider
 * serials, so a pair can still be recognised once one of its colliders is gone.
 */
#include "engine/physics/simulation/Touches.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/SceneObject.h"

namespace kestro::physics {
namespace {

// By `Touches::Phase`.
constexpr Callback kContactCallbacks[] = {Callback::kWhenContactBegins, Callback::kWhenContactStays,
                                          Callback::kWhenContactEnds};
constexpr Callback kTriggerCallbacks[] = {Callback::kWhenTriggerEntered, Callback::kWhenTriggerStays,
                                          Callback::kWhenTriggerExited};
// The order must match the callback tables, as one index picks both who listens and what is
// called.
constexpr void (Component::*kContactMethods[])(const Contact&) = {
    &Component::WhenContactBegins, &Component::WhenContactStays, &Component::WhenContactEnds};
constexpr void (Component::*kTriggerMethods[])(Collider&) = {
    &Component::WhenTriggerEntered, &Component::WhenTriggerStays, &Component::WhenTriggerExited};

Vec3 VelocityOf(const ColliderState& collider) {
  return collider.body ? FromBullet(collider.body->native.getLinearVelocity()) : Vec3::kZero;
}

bool IsInScene(const Ref<Collider>& collider) { return collider && collider->Object().IsActiveInScene(); }

void AppendListeners(const SceneObject& object, Callback callback, std::vector<Ref<Component>>& listeners) {
  for (const auto& component : object.Components()) {
    if (component->Overrides(callback)) listeners.push_back(*component);
  }
}

}  // namespace

// The trigger flag is part of the key, so a pair that turns from contact to overlap ends as one
// and begins as the other.
bool Touches::Touch::operator<(const Touch& other) const {
  return std::tie(first.serial, second.serial, trigger) <
         std::tie(other.first.serial, other.second.serial, other.trigger);
}

Touches::Touch& Touches::Add(const ColliderState& a, const ColliderState& b) {
  if (a.serial > b.serial) return Add(b, a);
  const auto side = [](const ColliderState& c) { return Side{c.owner, c.body ? &c.body->owner : nullptr, c.serial}; };
  return current_.emplace_back(Touch{.first = side(a), .second = side(b)});
}

void Touches::AddContact(const ColliderState& a, const ColliderState& b, const btPersistentManifold& manifold) {
  // Add puts the lower serial first. With serials 7 for a and 3 for b, b becomes the first side,
  // so the velocity and normals are negated to keep their meaning.
  const float sense = a.serial < b.serial ? 1 : -1;
  Touch& touch = Add(a, b);
  touch.resting = !a.IsAwake() && !b.IsAwake();
  touch.relative_velocity = (VelocityOf(b) - VelocityOf(a)) * sense;
  touch.first_point = static_cast<int>(points_.size());
  touch.point_count = manifold.getNumContacts();
  for (int i = 0; i < touch.point_count; ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    points_.push_back({FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB) * sense});
  }
}

// Resting stays false here, so an overlap reports a stay in every step, even between sleeping
// bodies.
void Touches::AddOverlap(const ColliderState& a, const ColliderState& b) { Add(a, b).trigger = true; }

void Touches::Report() {
  std::sort(current_.begin(), current_.end());
  // With (3,7) and (3,9) before and (3,9) and (4,5) now, (3,7) ends, (3,9) stays and (4,5) begins.
  for (const Touch& touch : previous_) {
    if (!std::binary_search(current_.begin(), current_.end(), touch)) Tell(touch, Phase::kEnds);
  }
  for (const Touch& touch : current_) {
    if (!std::binary_search(previous_.begin(), previous_.end(), touch)) {
      Tell(touch, Phase::kBegins);
    } else if (!touch.resting) {
      Tell(touch, Phase::kStays);
    }
  }
  // The list is already sorted, as the next step's binary search needs.
  previous_.swap(current_);
  current_.clear();
  points_.clear();
}

void Touches::Tell(const Touch& touch, Phase phase) {
  TellSide(touch, phase, touch.first, touch.second);
  TellSide(touch, phase, touch.second, touch.first);
}

void Touches::TellSide(const Touch& touch, Phase phase, const Side& own, const Side& other) {
  if (!own.collider) return;
  if (phase == Phase::kEnds && !touch.trigger && own.body) {
    // It may have lost its support, unless it has been put somewhere afresh since.
    const ColliderState* state = ColliderState::Of(*own.collider);
    if (state && state->serial == own.serial) own.body->Wake();
  }

  const int index = static_cast<int>(phase);
  const Callback callback = touch.trigger ? kTriggerCallbacks[index] : kContactCallbacks[index];
  const SceneObject& object = own.collider->Object();
  // Listeners are gathered before any is called, since a callback may change the components being
  // walked.
  listeners_.clear();
  AppendListeners(object, callback, listeners_);
  // A collider on its body's own object must not have its listeners told twice.
  if (own.body && &own.body->Object() != &object) AppendListeners(own.body->Object(), callback, listeners_);
  if (listeners_.empty()) return;

  const Contact contact = Describe(touch, phase, own, other);
  for (const Ref<Component>& listener : listeners_) {
    // Any callback may have removed any of the three.
    if (!listener || !IsInScene(own.collider) || !IsInScene(other.collider)) continue;
    Component& component = *listener;
    component.RunGuarded([&] {
      if (touch.trigger) {
        (component.*kTriggerMethods[index])(*other.collider);
      } else {
        (component.*kContactMethods[index])(contact);
      }
    });
  }
}

Contact Touches::Describe(const Touch& touch, Phase phase, const Side& own, const Side& other) {
  // Compares addresses, so own must be the touch's own member and not a copy.
  const float sense = &own == &touch.first ? 1 : -1;
  told_points_.clear();
  // An ended touch comes from the step before, whose points are already cleared, so its indices no
  // longer apply.
  if (phase != Phase::kEnds) {
    for (const Point& point : std::span(points_).subspan(touch.first_point, touch.point_count)) {
      told_points_.push_back({point.position, point.normal * sense, own.collider, other.collider});
    }
  }
  return {own.collider, other.collider, other.body, touch.relative_velocity * sense, told_points_};
}

}  // namespace kestro::physics
