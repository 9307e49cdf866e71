/*
 * Fills a parking place with a pooled car that matches its price range and flags. Enabled places
 * register in `arr`, through which `SpawnHumanUp` steps them; `SpawnPoint::UpdateIt` then calls
 * `Spawn`, which chooses the car with `CheckFilter`.
 */
#include "game/ai/spawn/SpawnCar.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/ai/TrafficItem.h"
#include "game/core/help/nHelp.h"
#include "game/vehicles/CarControl.h"

namespace kestro {

void SpawnCar::WhenCreated() {
  if (const auto marker = Object().Get<MeshRenderer>()) marker->Destroy();
}

void SpawnCar::WhenEnabled() {
  // The base resets the state, so a place decides anew each time it is enabled.
  SpawnPoint::WhenEnabled();
  arr.push_back(this);
}

void SpawnCar::WhenDisabled() { nHelp::RemoveFast(arr, Ref(this)); }

std::vector<uint8_t> SpawnCar::SaveIt() const {
  std::vector<uint8_t> data = {static_cast<uint8_t>(time), minK, maxK};
  for (const SelectType rule : {sport, selo, russian, jip, kamaz}) data.push_back(static_cast<uint8_t>(rule));
  return data;
}

void SpawnCar::LoadIt(std::span<const uint8_t> data) {
  // The iterator below is unchecked. The eight bytes are the time, two price limits and five
  // rules, in the order of `SaveIt`.
  RequireLength(data, 8);
  auto byte = data.begin();
  time = UseTime{*byte++};
  minK = *byte++;
  maxK = *byte++;
  for (SelectType* rule : {&sport, &selo, &russian, &jip, &kamaz}) *rule = SelectType{*byte++};
}

bool SpawnCar::CheckFilter(Control& control) const {
  const Ref<CarControl> car = control.ToCar();
  if (!car || !car->isAlive()) return false;  // A wreck that went back to its pool stays there.
  const CarControl::View& view = car->view;
  // 45,900 coins count as 45, and both limits are inclusive.
  const int price_class = view.useCoins ? view.Cost / 1000 : view.Cost;
  return price_class >= minK && price_class <= maxK && !CheckSelectType(view.sport, sport) &&
         !CheckSelectType(view.selo, selo) && !CheckSelectType(view.russian, russian) &&
         !CheckSelectType(view.jip, jip) && !CheckSelectType(view.kamaz, kamaz);
}

bool SpawnCar::Spawn() {
  const Ref<TrafficItem> item =
      ControlArray::byType(ControlArray::Type::Car)->GetOrCreate([this](Control& car) { return CheckFilter(car); });
  if (item) item->PlaceAt(Object().Position() + Vec3::kUp, Object().Rotation());
  // False leaves the state at `WillCreate`, so a later check tries again.
  return !!item;
}

}  // namespace kestro
