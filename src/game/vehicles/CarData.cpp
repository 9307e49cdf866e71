/*
 * Searches the car pool's templates, and the horns by name, with a fallback in place of a failure:
 * no pool gives no cars, and an unknown file name comes back unchanged.
 */
#include "game/vehicles/CarData.h"

#include "game/actors/ControlArray.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/physics/CarEngine.h"
#include "game/vehicles/physics/CarPh.h"

namespace kestro {
namespace {

std::span<const ControlArray::ItemPtr> CarItems() {
  const Ref<ControlArray> pool = ControlArray::byType(ControlArray::Type::Car);
  if (!pool) return {};
  return pool->controls;
}

}  // namespace

Ref<SceneObject> CarData::GetHorn(std::string_view byName) const {
  for (const Ref<SceneObject>& horn : horns) {
    if (horn->Name() == byName) return horn;
  }
  return horns.empty() ? nullptr : horns.front();
}

std::vector<Ref<CarControl>> CarData::LoadedCars() {
  std::vector<Ref<CarControl>> cars;
  for (const ControlArray::ItemPtr& item : CarItems()) {
    const Ref<CarControl> car = item->control.As<CarControl>();
    // `GetCarsByEngine` reads `ph_car` unchecked, so a car without one must not get into the list.
    if (car && car->ph_car) cars.push_back(car);
  }
  return cars;
}

std::vector<Ref<CarControl>> CarData::GetCarsByEngine(const CarEngine* engine) {
  std::vector<Ref<CarControl>> cars = LoadedCars();
  std::erase_if(cars, [&](const Ref<CarControl>& car) {
    const Ref<CarEngine>& own = car->ph_car->engine;
    // A car with no engine of its own counts as having `DefEngine`, so asking for that one finds
    // it too. While no `CarData` is published, such a car matches only a null `engine`.
    return (own || !me ? own : me->DefEngine).Get() != engine;
  });
  return cars;
}

std::string CarData::GetCarNameByCarFileName(std::string_view carFileName) {
  const auto items = CarItems();
  const auto item = std::ranges::find(items, carFileName, &ControlArray::ControlItem::name);
  const Ref<CarControl> car = item == items.end() ? nullptr : (*item)->control.As<CarControl>();
  return car ? car->view.name : std::string(carFileName);
}

}  // namespace kestro
