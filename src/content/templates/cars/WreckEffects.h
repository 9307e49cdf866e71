#pragma once

namespace kestro {

class CarData;
class Radurido;

/// The sparks of crashes, breaking glass, engine smoke, fire and explosions.
void RegisterWreckEffects();
/// Hands them to those who play them.
void LinkWreckEffects(CarData& data, Radurido& root);

}  // namespace kestro
