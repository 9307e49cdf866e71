#pragma once

#include <string_view>

namespace kestro {

inline constexpr std::string_view kWeatherFolder = "Weather/";

/// The templates "Main", a golden afternoon, "Day", a clear noon, and "Night", in `kWeatherFolder`.
void RegisterWeather();

}  // namespace kestro
