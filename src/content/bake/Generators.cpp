/*
 * Holds the fixed table that ties each generator's name to the function that does its work.
 * `RunBaker` matches `--only` against the names and the bake record uses them as keys, so a
 * renamed generator counts as not yet baked.
 */
#include "content/bake/Generators.h"

#include <vector>

#include "content/bake/cars/CarModel.h"
#include "content/bake/city/City.h"
#include "content/bake/effects/Sprites.h"
#include "content/bake/hud/HudPictures.h"
#include "content/bake/menu/MenuArt.h"
#include "content/bake/people/People.h"
#include "content/bake/sound/BodySounds.h"
#include "content/bake/sound/CarSounds.h"
#include "content/bake/sound/MenuSounds.h"
#include "content/bake/sound/Music.h"
#include "content/bake/sound/SurfaceSounds.h"
#include "content/bake/traffic/Routes.h"
#include "content/bake/weapons/Guns.h"

namespace kestro::bake {

// The table is built on the first call and lives until the program ends, so the returned span
// stays valid. Its order is also the order of the names in the usage text.
std::span<const Generator> Generators() {
  // The slowest come first, so that they start first.
  static const std::vector<Generator> generators = {
      // One line each: {"name", BakeSomething},
      {"city-textures", BakeCityTextures},
      {"city-map", BakeCityMap},
      {"city-ground", BakeCityGround},
      {"city-models", BakeCityModels},
      {"music", BakeMusic},
      {"cars", BakeCars},
      {"people", BakePeople},
      {"weapons", BakeWeapons},
      {"car-sounds", BakeCarSounds},
      {"surface-sounds", BakeSurfaceSounds},
      {"routes", BakeRoutes},
      {"body-sounds", BakeBodySounds},
      {"sprites", BakeSprites},
      {"hud", BakeHudPictures},
      {"menu-sounds", BakeMenuSounds},
      {"podium", BakePodium},
      {"pad-pictures", BakePadPictures},
  };
  return generators;
}

}  // namespace kestro::bake
