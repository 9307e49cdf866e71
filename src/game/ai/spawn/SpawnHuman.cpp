/*
 * Puts a pedestrian at a point, and drives the checks of pedestrian and car places alike. The
 * first point enabled creates the shared `SpawnHumanUp`, whose frame step calls `UpdateIt` on the
 * points in both lists. A check that fills the place ends in `Spawn`, which asks the human
 * `TrafficSpawner` for somebody who passes `CheckFilter`.
 */
#include "game/ai/spawn/SpawnHuman.h"

#include "engine/scene/SceneObject.h"
#include "game/ai/AI_Human_Traffic.h"
#include "game/ai/TrafficItem.h"
#include "game/ai/TrafficSpawner.h"
#include "game/ai/spawn/SpawnCar.h"
#include "game/character/PlayerControl.h"
#include "game/core/debug/Statistics.h"
#include "game/core/help/nHelp.h"
#include "game/core/time/nTime.h"
#include "game/net/NetManager.h"

namespace kestro {

void SpawnHuman::SpawnHumanUp::FrameStep() {
  if (!NetManager::isServerOrSingleMode()) return;
  const nTime::Watch watch = nTime::CurProfiler();
  // `UpdateIt` must not enable or disable a point, since that would change the list under the
  // loop.
  for (const Ref<SpawnHuman>& point : SpawnHuman::arr) point->UpdateIt();
  for (const Ref<SpawnCar>& point : SpawnCar::arr) point->UpdateIt();
  Statistics::up_spawn += watch.Ms();
}

void SpawnHuman::WhenEnabled() {
  // One stepper serves all points; a second would count `skipCount` down twice a frame.
  if (!up) {
    up = SceneObject::Create("SpawnHumanUp").Add<SpawnHumanUp>();
    up->Object().KeepAcrossScenes();
  }
  SpawnPoint::WhenEnabled();
  arr.push_back(this);
}

void SpawnHuman::WhenDisabled() { nHelp::RemoveFast(arr, Ref(this)); }

std::vector<uint8_t> SpawnHuman::SaveIt() const {
  std::vector<uint8_t> data = {static_cast<uint8_t>(time), static_cast<uint8_t>(falamy)};
  for (const SelectType rule : {Naked, Suit, Worker, Prostitutka}) data.push_back(static_cast<uint8_t>(rule));
  return data;
}

void SpawnHuman::LoadIt(std::span<const uint8_t> data) {
  // Time, `falamy` and four rules make six bytes, read in the order in which `SaveIt` writes them.
  RequireLength(data, 6);
  auto byte = data.begin();
  time = UseTime{*byte++};
  falamy = Famaly{*byte++};
  for (SelectType* rule : {&Naked, &Suit, &Worker, &Prostitutka}) *rule = SelectType{*byte++};
}

bool SpawnHuman::CheckFilter(Control& control) const {
  const auto* human = dynamic_cast<const PlayerControl*>(&control);
  if (!human || !human->isAlive()) return false;
  const PlayerControl::View& view = human->view;
  // A `falamy` outside the three values, which a record can hold, matches nobody.
  if (falamy != Famaly::Any && falamy != (view.isMan ? Famaly::Man : Famaly::Woman)) return false;
  return !CheckSelectType(view.Naked, Naked) && !CheckSelectType(view.Suit, Suit) &&
         !CheckSelectType(view.Worker, Worker) && !CheckSelectType(view.Prostitutka, Prostitutka);
}

bool SpawnHuman::Spawn() {
  const Ref<TrafficSpawner> spawner = TrafficSpawner::GetByType(ControlArray::Type::Human);
  // Without a spawner the point keeps waiting and asks again at a later check.
  if (!spawner) return false;
  const auto fits = [this](Control& human) { return CheckFilter(human) && TrafficSpawner::ignoreLikePlayer(human); };
  const Ref<AI_Human_Traffic> mind = spawner->SpawnPedestrian({Object().Position(), Object().Rotation()}, fits);
  if (mind) mind->SetJustStay(true);
  return !!mind;
}

}  // namespace kestro
