#pragma once

#include <string>
#include <vector>

namespace kestro {

/// The render-settings templates: "Main", a golden afternoon, "Dusk", "Night", "Overcast", a grey day, and "Day", a
/// clear noon.
void RegisterWeather();
/// Their paths in the order in which the game passes from one to the next, and the menu lists them.
std::vector<std::string> WeatherPaths();

}  // namespace kestro
