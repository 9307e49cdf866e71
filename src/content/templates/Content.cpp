/*
 * Runs the registration functions of the game's parts, then ties the name "Misc" to the function
 * that builds the game scene.
 */
#include "content/templates/Content.h"

#include "content/templates/MiscScene.h"
#include "content/templates/Surfaces.h"
#include "content/templates/cars/CarTemplates.h"
#include "content/templates/city/CityTemplates.h"
#include "content/templates/environment/WeatherPresets.h"
#include "content/templates/people/PeopleTemplates.h"
#include "content/templates/startup/Startup.h"
#include "content/templates/traffic/TrafficManagers.h"
#include "content/templates/ui/Menus.h"
#include "content/templates/ui/hud/Hud.h"
#include "content/templates/weapons/WeaponTemplates.h"
#include "engine/scene/Scene.h"

namespace kestro {

// Has to run before the game scene is built, since `BuildMiscScene` and functions it calls require
// templates by path.
void RegisterContent() {
  RegisterSurfaces();
  RegisterCars();
  RegisterCity();
  RegisterSpawnPlaces();
  RegisterWeather();
  RegisterPeople();
  RegisterWeapons();
  RegisterStartup();
  RegisterMenus();
  RegisterHud();
  scene::Register("Misc", BuildMiscScene);
}

}  // namespace kestro
