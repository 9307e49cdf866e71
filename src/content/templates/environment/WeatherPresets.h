#pragma once

namespace kestro {

/// The render-settings templates: "Day", a clear noon, "Main", a golden afternoon, and "Night".
void RegisterWeather();

}  // namespace kestro
