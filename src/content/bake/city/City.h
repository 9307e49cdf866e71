#pragma once

namespace kestro::bake {

class MapWriter;
class Output;

/// The island's generators.
void BakeCityTextures(const Output& output);  ///< With the loading screen's views, which need them.
void BakeCityModels(const Output& output);
void BakeCityGround(const Output& output);
void BakeCityMap(const Output& output);

/// Every type and instance of the world map.
MapWriter ComposeMap();

}  // namespace kestro::bake
