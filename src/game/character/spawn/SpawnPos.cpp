/*
 * Decides where characters appear, using markers that list themselves in a shared list while they
 * exist. A new character goes to the home marker or to the one used least, a hospital is chosen by
 * distance, and online places come from one zone at a time. The zone's places are copied into a
 * shared list, so InitSpawnZoneName has to run before GetSpawnPos can give a real place.
 */
#include "game/character/spawn/SpawnPos.h"

#include "engine/physics/RigidBody.h"
#include "game/actors/Control.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/actors/camera/hCamera.h"
#include "game/core/Radurido.h"
#include "game/core/help/nHelp.h"
#include "game/core/time/nTime.h"
#include "game/net/NetManagerTools.h"

namespace kestro {

namespace {

std::vector<Ref<SpawnPos>> MarkersOf(SpawnPos::Type type) {
  std::vector<Ref<SpawnPos>> markers;
  std::ranges::copy_if(SpawnPos::instances, std::back_inserter(markers),
                       [&](const Ref<SpawnPos>& marker) { return marker->type == type; });
  return markers;
}

// Falls back to the first marker of whatever type if none is marked as home, and to null if there
// are no markers.
Ref<SpawnPos> Home() {
  const auto homes = MarkersOf(SpawnPos::Type::Only_Player1);
  return !homes.empty() ? homes.front() : SpawnPos::instances.empty() ? nullptr : SpawnPos::instances.front();
}

Ref<SpawnPos> LeastUsedAwayFromHome() {
  const int count = nHelp::Size(SpawnPos::instances);
  // The random start settles ties: with four markers and a start of 3 the order is 3, 0, 1, 2, and
  // the first of the least used wins. Hospitals and net markers take part too.
  const int start = Random::Shared().RangeInt(0, count - 1);
  Ref<SpawnPos> best;
  for (int i = 0; i < count; ++i) {
    const Ref<SpawnPos>& marker = SpawnPos::instances[(start + i) % count];
    if (marker->type != SpawnPos::Type::Only_Player1 && (!best || marker->useCount < best->useCount)) best = marker;
  }
  return best;
}

}  // namespace

void SpawnPos::WhenCreated() {
  if (type == Type::Only_Player1) {
    camNearOfPlayerHome = Object().GetBelow<CamCurrent>(Inactive::kInclude);
    const bool shown = Radurido::RealGame && !NetManagerTools::isCommandLineArgHaveServerStr();
    if (camNearOfPlayerHome) camNearOfPlayerHome->Object().SetActive(shown);
  }
  instances.emplace_back(this);
  hCamera::InitStartPose();
}

void SpawnPos::WhenDestroyed() { std::erase(instances, this); }

void SpawnPos::InitPos(Control& created, bool isFrist) {
  const Ref<SpawnPos> marker = isFrist ? Home() : LeastUsedAwayFromHome();
  if (!marker) return LogInfo("NotFound user spaw pos - Only_Player1");
  // Counting the use sends the next character to another marker while there is one used less.
  ++marker->useCount;
  const Vec3 position = marker->Object().Position();
  created.body->Object().SetPosition(position);
  created.UpBodyInfo();
  LogInfo("SpawnPoses: ({}, {}, {})", position.x, position.y, position.z);
}

nNode::mTr SpawnPos::NearHospital(Vec3 position) {
  const auto hospitals = MarkersOf(Type::Hospital);
  if (hospitals.empty()) {
    LogInfo("SpawnPos.NearHospital not found hospital, Instances.COunt: {}", instances.size());
    return {.pos = position};
  }
  const auto distance = [&](const Ref<SpawnPos>& marker) {
    return DistanceBetween(marker->Object().Position(), position);
  };
  // The minimum of an empty range is undefined, so the early return above is needed.
  return nHelp::GetGlobalTr(std::ranges::min(hospitals, {}, distance)->Object());
}

void SpawnPos::InitSpawnZoneName() {
  // Set before the search, so a search that finds no zone also waits out the full lifetime before
  // the next one.
  lastTimeUpSpawnZone = nTime::GameThisFrame;
  const auto zones = MarkersOf(Type::NetZone);
  if (zones.empty()) return LogInfo("some bug have in SpawnPos.InitSpawnZoneName");
  const int count = nHelp::Size(zones);
  // The first zone is random and the later ones follow in list order: of three zones, 2 is
  // followed by 0.
  curSpanwZoneIdx = curSpanwZoneIdx < 0 ? mRandom::Range(0, count) : (curSpanwZoneIdx + 1) % count;
  // Starts a fresh list, so that no place of the previous zone remains.
  spawnPoses.emplace();
  for (const SceneObject* place : zones[curSpanwZoneIdx]->Object().Children()) spawnPoses->push_back(place->Position());
}

Vec3 SpawnPos::GetSpawnPos() {
  constexpr float kZoneLifetime = 8 * 60'000;
  if (!spawnPoses) return {};
  // The age is only checked when a place is asked for, so a zone outlives its 480,000 ms if nobody
  // spawns.
  if (nTime::GameThisFrame - lastTimeUpSpawnZone > kZoneLifetime) {
    LogInfo("Switch spawn pos zone");
    InitSpawnZoneName();
  }
  return nHelp::GetRandom(*spawnPoses);
}

Vec3 SpawnPos::FirstNetPos() {
  const auto markers = MarkersOf(Type::NetPos);
  if (!markers.empty()) return markers.front()->Object().Position();
  LogInfo("not found any NetPos in SpawnPos-es");
  return {};
}

}  // namespace kestro
