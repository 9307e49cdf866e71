/*
 * Holds one global day or night state and passes each change on to the registered lamps and to the
 * cars' lights. A lamp also reads the state on creation, so one that appears at night needs no
 * change to be allowed on.
 */
#include "game/world/environment/DayNight.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/core/help/nHelpLists.h"
#include "game/vehicles/lights/CarLights.h"
#include "game/world/distance/DistanceView.h"

namespace kestro {

void DayNight::SetDay(bool day) {
  if (isNowDay == day) return;
  isNowDay = day;
  for (const Ref<DayNight>& lamp : instances) lamp->Check();
  for (const Ref<CarLights>& lights : scene::FindAll<CarLights>(Inactive::kInclude)) lights->CheckState();
}

void DayNight::WhenCreated() {
  instances.push_back(this);
  Check();
}

void DayNight::WhenDestroyed() { nHelp::RemoveFast(instances, this); }

void DayNight::Check() const {
  if (nightLight) nightLight->SetCanEnabled(!isNowDay);
  if (nightStandIn) nightStandIn->SetCanEnabled(!isNowDay);
  if (nightGlow) nightGlow->SetEnabled(!isNowDay);
}

}  // namespace kestro
