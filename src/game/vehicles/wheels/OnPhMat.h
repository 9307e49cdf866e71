#pragma once

#include "game/core/pools/CachParticles.h"

namespace kestro {

class CarWheel;
class PhysicMaterialData;

/// The particles and sound of one wheel on one surface. It holds a pooled effect only while there is something to show.
class OnPhMat {
 public:
  explicit OnPhMat(PhysicMaterialData& surface);

  void Update(const CarWheel& wheel);
  void Stop();
  /// Shows and plays nothing, and has nothing left to fade.
  bool IsIdle() const { return !item && opacity == 0 && volume == 0; }
  /// Takes up again after steps in which it was idle and not updated: the wheel has not bounced meanwhile.
  void Resume(const CarWheel& wheel);

  Ref<PhysicMaterialData> phMatData;
  float opacity = 0;  ///< Of the particles, 0..2.
  float volume = 0;   ///< 0..1.

 private:
  /// Both return whether they still need the effect.
  bool UpdateSound(const CarWheel& wheel);
  bool UpdateParticles(const CarWheel& wheel);
  void UpdateOpacity(const CarWheel& wheel);
  CachParticles::Item& Take();
  void ReturnToCach();
  void Silence();

  Vec3 last_pos;
  CachParticles::Item* item = nullptr;
  Ref<SceneObject> item_object;  ///< Dies with the pool, and so tells whether `item` is still there.
  int canMove2CachFramesCount = 0;
};

}  // namespace kestro
