/*
 * Ties a pooled actor to its life in traffic. Enabling the item lists it in instances and readies
 * the actor; disabling it undoes that, lowers the spawner's count and hands the object back to its
 * pool. TrafficItemMgr sweeps the list about once a second, on the server or in single mode, and
 * retires actors that have been far from the camera for long enough. Actors that hold a user or a
 * racer are spared.
 */
#include "game/ai/TrafficItem.h"

#include <utility>

#include "engine/physics/RigidBody.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/RandomView.h"
#include "game/actors/camera/hCamera.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/TrafficSpawner.h"
#include "game/character/PlayerControl.h"
#include "game/core/help/nHelp.h"
#include "game/core/time/nTime.h"
#include "game/net/NetManager.h"
#include "game/vehicles/CarControl.h"

namespace kestro {

void TrafficItem::CheckDisableGameObj::WhenDisabled() {
  if (Object().IsActive()) return;  // It is being destroyed.
  LogError("TraficItem with PlayerControl CANNOT BE DISABLED like go.SetActive(false)!");
}

void TrafficItem::Init(ControlArray::Type type, Control& actor, const ControlArray::ItemPtr& item) {
  type_control = type;
  control = actor;
  control_arr_item = item;
  // An enabling while the type is None only lists the item, so the rest is run here, once type and
  // actor are set. The wasAdded flag prevents a second entry.
  WhenEnabled();
  if (type == ControlArray::Type::Human) Object().Add<CheckDisableGameObj>();
}

void TrafficItem::WhenEnabled() {
  if (!wasAdded) instances.push_back(this);
  wasAdded = true;
  if (type_control == ControlArray::Type::None) return;

  nHelp::ResetForces(*control->body);
  // Starts the grace period afresh, so an actor placed far away is not retired at the first sweep.
  last_time_ok = nTime::GameThisFrame;
  MinDist = TrafficSpawner::GetMinDist(type_control);
  if (const auto look = Object().GetBelow<RandomView>(Inactive::kInclude)) look->ChangeView(false);
  if (const auto human = control.As<PlayerControl>()) human->ResetAll();
  holdNotBackToCach = false;
  control->SetEnabled(true);
}

void TrafficItem::WhenDisabled() {
  if (wasAdded) nHelp::RemoveFast(instances, Ref(this));
  wasAdded = false;
  holdNotBackToCach = false;
  // Clearing the link as it is read makes sure that the spawner's count drops only once.
  if (const auto spawner = std::exchange(traffic_spawner, nullptr)) --spawner->count;
  if (!control) return;

  // An AI controller goes with its actor; one of another type is left alone.
  if (const auto controller = control->input; controller && controller->type() == InputControl::Type::Ai) {
    controller->SetCurrentGO(nullptr);
    controller->Object().Destroy();
  }
  control->SetEnabled(false);
  if (const auto pool = ControlArray::byType(type_control)) pool->ToFreeArr(Object());
}

void TrafficItem::PlaceAt(Vec3 position, Quat rotation) {
  constexpr float kMaxDrop = 8;
  if (const Ref<CarControl> car = control->ToCar()) return car->Align(position, rotation, kMaxDrop);
  control->body->SetPose(position, rotation);
  control->UpBodyInfo();
  control->SetCamDir(rotation);
}

void TrafficItem::MoveToCache() {
  FinitaChilds();
  // WhenDisabled does the actual return to the pool.
  SetEnabled(false);
}

void TrafficItem::FinitaChilds() {
  // Walks over a copy, so the actor's own list may change as its children are disabled.
  for (const Ref<Control>& child : std::vector(control->child_controls)) {
    if (!child || !child->parent_control) continue;
    if (const auto item = child->Object().Get<TrafficItem>()) item->SetEnabled(false);
  }
}

void TrafficItem::mUpdate() {
  // An actor with a parent is not judged by itself; it is retired along with the parent through
  // FinitaChilds.
  if (holdNotBackToCach || !control || control->parent_control) return;
  if (control->isContainUser() || control->isContainAiRacing()) return;
  if (isNeedFinita()) MoveToCache();
}

bool TrafficItem::isNeedFinita() {
  constexpr float kFarGraceMs = 800, kBehindGraceMs = 3000;
  // With a MinDist of 100, near is 150. Beyond 300 the actor goes after 800 ms. Between the two,
  // an ahead of 0.2 asks for more than 180 and 3000 ms, while 0.5 or more keeps it. Within 150 the
  // clock restarts.
  const float near = MinDist * 1.5f, distance = control->distToCam;
  const float away_ms = nTime::GameThisFrame - last_time_ok;
  if (distance > 2 * near) return away_ms > kFarGraceMs;
  if (distance > near) {
    const float ahead = hCamera::GetDot01(control->body_pos);
    return ahead < 0.5f && distance > near + near * ahead && away_ms > kBehindGraceMs;
  }
  last_time_ok = nTime::GameThisFrame;
  return false;
}

void TrafficItemMgr::FrameStep() {
  constexpr float kSweepIntervalMs = 1000;
  if (!NetManager::isServerOrSingleMode() || nTime::Ms() - lastTimeUp < kSweepIntervalMs) return;
  lastTimeUp = nTime::Ms();
  // By index, since retiring shortens the list. An item that moves into a hole waits for the next sweep.
  for (size_t i = 0; i < TrafficItem::instances.size(); ++i) TrafficItem::instances[i]->mUpdate();
}

}  // namespace kestro
