#pragma once

namespace kestro {

class CarControl;
class SceneObject;
namespace bake {
struct CarDesign;
}

/// Gives the car its `tr_view` from the design's model: panels, glass, lamps, wheels, seats and levels of detail.
void AddCarView(CarControl& car, const bake::CarDesign& design);

/// The template of where a driver holds the steering wheel.
inline constexpr char kWheelGripsPath[] = "SteeringWheelGrips";
void BuildWheelGrips(SceneObject& root);

/// Fills `root` with the meshes and materials that the view's placeholders name.
void BuildCarPackage(SceneObject& root, const bake::CarDesign& design);

}  // namespace kestro
