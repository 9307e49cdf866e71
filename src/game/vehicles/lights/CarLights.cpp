#include "game/vehicles/lights/CarLights.h"

#include "game/vehicles/lights/CarLight.h"
#include "game/world/environment/DayNight.h"

namespace kestro {

void CarLights::UpdateManual(bool setNowBreak) {
  wasBreak = setNowBreak;
  CheckState();
}

void CarLights::CheckState() {
  for (const Ref<CarLight>& lamp : lights) lamp->UpEnabled(wasBreak, !DayNight::isNowDay);
}

void CarLights::SetInputFromUser(bool isInputFromUser) {
  for (const Ref<CarLight>& lamp : lights) lamp->SetUserInCar(isInputFromUser);
}

void CarLights::SetEnableFront(bool is_enable) {
  for (const Ref<CarLight>& lamp : lights) {
    if (!lamp->IsBack) lamp->SetEnable(is_enable);
  }
}

}  // namespace kestro
