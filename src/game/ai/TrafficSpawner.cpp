#include "game/ai/TrafficSpawner.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/camera/hCamera.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/AI.h"
#include "game/ai/AI_Human_Traffic.h"
#include "game/ai/TrafficItem.h"
#include "game/ai/routes/AI_TrassaBlocks.h"
#include "game/character/PlayerControl.h"
#include "game/core/components/OffsetManager.h"
#include "game/core/math/nQuat.h"
#include "game/core/physics/hPhysics.h"
#include "game/core/time/nTime.h"
#include "game/missions/MissionBase.h"
#include "game/net/NetManager.h"
#include "game/startup/Platform.h"
#include "game/startup/settings/SettingsRender.h"

namespace kestro {

namespace {

using Pose = TrafficSpawner::Pose;

/// How far the player will have moved on the ground plan by the time that he could see a new actor.
Vec2 PlayerLead() {
  constexpr float kSecondsAhead = 3;
  const Ref<InputControl> user = InputControl::GetFirstUser();
  return user && user->current ? user->currentOrParent()->body_linearW.XZ() * kSecondsAhead : Vec2{};
}

/// Whether a new actor would have room at the point. A pedestrian needs 6 m from any other actor. A car needs more, as
/// it appears at rest: with 6 m between two cars' middles their bumpers would almost touch, and a car that drives at
/// the point needs a second more of its speed to brake behind the newcomer.
bool IsClearOfActors(Vec3 point, ControlArray::Type type) {
  constexpr float kClearance = 6, kCarClearance = 10;
  constexpr float kSecondsToBrake = 1;
  const bool is_car = type == ControlArray::Type::Car;
  return std::ranges::none_of(Control::controls, [&](const Ref<Control>& actor) {
    if (!actor || !actor->IsActiveAndEnabled()) return false;
    const Vec3 to_point = point - actor->body_pos;
    const float distance = to_point.Length();
    if (!is_car) return distance < kClearance;
    const float closing = distance > 0 ? Max(Dot(actor->body_linearW, to_point) / distance, 0) : 0;
    return distance < kCarClearance + closing * kSecondsToBrake;
  });
}

/// Whether the route runs into a join with another within so many metres of the block's end. A car that appeared there
/// at rest would pull in under the nose of one coming along the other way in, or stand in its way.
bool RunsIntoAJoin(const AI_TrassaBlock& block, float within) {
  return std::ranges::any_of(block.out_blocks, [&](const AI_TrassaBlock* next) {
    return next->in_blocks.size() > 1 || (within > next->dist && RunsIntoAJoin(*next, within - next->dist));
  });
}

/// Lays a pose of a route on the ground below it, if that has been loaded.
std::optional<Pose> Grounded(Pose pose) {
  constexpr float kProbeLength = 4;
  const Ray down(pose.position + OffsetManager::globalToLocalAdd + Vec3::kUp, Vec3::kDown);
  RayHit ground;
  if (!hPhysics::RaycastNoTriggers(down, ground, kProbeLength)) return {};
  const Vec3 forward = (pose.rotation * Vec3::kForward).WithY(0).Normalized(), up = ground.normal.Normalized();
  if (forward == Vec3::kZero) return {};
  return Pose{ground.point, nQuat::FromAxes(Cross(up, forward), up, forward).Normalized()};
}

}  // namespace

void TrafficSpawner::WhenCreated() {
  count = 0;
  Ref<TrafficSpawner>& registered = arrByType.at(static_cast<size_t>(type));
  if (registered) {
    LogError("TrafficSpawner by type {} already created", EnumName(type));
    return Destroy();
  }
  registered = this;
  if (!Platform::isEditor()) createOnlyByName.clear();
}

void TrafficSpawner::WhenDestroyed() {
  if (GetByType(type) == this) arrByType[static_cast<size_t>(type)] = nullptr;
}

bool TrafficSpawner::CheckOnRelease() {
  if (!IsActiveAndEnabled()) LogError("TrafficSpawner not enabled");
  return IsActiveAndEnabled();
}

std::shared_ptr<const AI_TrassaBlocks> TrafficSpawner::RoutesOf(ControlArray::Type type) {
  const Ref<TrafficSpawner> spawner = GetByType(type);
  return spawner ? spawner->blocks : nullptr;
}

float TrafficSpawner::GetMinDist(ControlArray::Type type) {
  constexpr float kForCars = 60, kForOthers = 30;
  if (const Ref<TrafficSpawner> spawner = GetByType(type)) return spawner->usedMinDist();
  return type == ControlArray::Type::Car ? kForCars : kForOthers;
}

bool TrafficSpawner::ignoreLikePlayer(Control& control) { return control.Name() != PlayerControl::curPlayerPrefabName; }

int TrafficSpawner::useMaxCount() const {
  const int scaled = ToInt(MaxCount * SettingsValues::Render::TrafficDencity::alpha);
  return type == ControlArray::Type::Car && MissionBase::me ? MissionBase::me->GetMaxCarCount(scaled) : scaled;
}

void TrafficSpawner::UpUpdateTime() {
  constexpr float kShortestMs = 150, kAddedWhenFullMs = 2500;
  spawnTime = static_cast<float>(count) / static_cast<float>(Max(useMaxCount(), 1)) * kAddedWhenFullMs + kShortestMs;
}

Ref<TrafficItem> TrafficSpawner::CreateOne(const ControlArray::Filter& filter) {
  const Ref<TrafficItem> item = ControlArray::byType(type)->GetOrCreate(filter);
  if (item) {
    item->traffic_spawner = this;
    ++count;
  }
  return item;
}

void TrafficSpawner::FrameStep() {
  if (nTime::GameThisFrame - last_time_up <= spawnTime) return;
  last_time_up = nTime::GameThisFrame;
  if (blocks && count < useMaxCount() && NetManager::isSingleMode()) TrySpawn();
}

std::optional<Pose> TrafficSpawner::ChooseSpawnPoint() const {
  constexpr float kSpacing = 5;
  const Vec3 camera = hCamera::firstCamGlobalPos();
  const Vec2 lead = PlayerLead(), center = camera.XZ() + lead;
  const float radius = usedMinDist() + lead.Length();

  std::optional<Pose> best;
  float best_distance = kInfinity;
  constexpr float kClearOfJoins = 20;  // m
  for (const auto& block : blocks->blocks) {
    if (!(block->PerpendicularDist(center) < radius)) continue;
    if (type == ControlArray::Type::Car && RunsIntoAJoin(*block, kClearOfJoins)) continue;
    for (float offset = 0; offset < block->dist3; offset += kSpacing) {
      const Vec3 point = block->pos_in3 + block->dir3 * offset;
      const float distance = DistanceBetween(point, camera);
      if (distance <= radius || distance >= best_distance || !IsClearOfActors(point, type)) continue;
      best = {point, block->rot};
      best_distance = distance;
    }
  }
  return best;
}

void TrafficSpawner::TrySpawn() {
  const std::optional<Pose> on_route = ChooseSpawnPoint();
  const std::optional<Pose> pose = on_route ? Grounded(*on_route) : std::nullopt;
  if (!pose) return;
  if (type == ControlArray::Type::Car) return SpawnDrivenCar(*pose);
  const Quat facing = lastBack ? pose->rotation : pose->rotation * Quat::FromEuler(0, 180, 0);
  if (SpawnPedestrian({pose->position, facing}, ignoreLikePlayer)) lastBack = !lastBack;
}

std::string TrafficSpawner::ControllerName() const {
  return Format("Ai traffic {} t {}", EnumName(type), ToInt(nTime::Ms()));
}

Ref<AI_Human_Traffic> TrafficSpawner::SpawnPedestrian(Pose pose, const ControlArray::Filter& filter) {
  const Ref<TrafficItem> item = CreateOne(filter);
  if (!item) return {};
  item->PlaceAt(pose.position, pose.rotation);
  UpUpdateTime();
  const std::string name = ControllerName() + " " + item->Name();
  return InputControl::Create(name, InputControl::Type::Ai, item->control)->ai->InitAiHumanTraffic();
}

void TrafficSpawner::SpawnDrivenCar(Pose pose) {
  const Ref<TrafficItem> driver = ControlArray::byType(ControlArray::Type::Human)->GetOrCreate(ignoreLikePlayer);
  if (!driver) return;
  const Ref<TrafficItem> car =
      CreateOne([this](Control& any) { return createOnlyByName.empty() || any.Name() == createOnlyByName; });
  if (!car) return driver->SetEnabled(false);

  InputControl::Create(ControllerName(), InputControl::Type::Ai, driver->control)->ai->InitAiCarTraffic();
  driver->control->SetParentControl(car->control);
  car->PlaceAt(pose.position, pose.rotation);
  UpUpdateTime();
}

}  // namespace kestro
