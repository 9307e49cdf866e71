#pragma once

#include "engine/math/Geometry.h"
#include "engine/physics/SurfaceMaterial.h"
#include "engine/scene/Component.h"

namespace kestro {

class CarWindow;
class Control;
class Mesh;
namespace hPhysics {
struct RayShotResult;
}

/// The few triangles by which bullets meet a part of a car. On a window they crack the glass and fly on.
class WeaponeCollisionMesh : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
  SurfaceMaterialPtr phMat;
  Ref<Control> control;
  Ref<CarWindow> window;

  /// Whether a triangle stops the ray within `curDist`, which is then lowered to it.
  bool ProcessShot(const Ray& ray, float& curDist, hPhysics::RayShotResult& shot);

  void WhenCreated() override;
  void WhenDestroyed() override;
};

}  // namespace kestro
