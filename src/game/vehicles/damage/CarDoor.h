#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

class CarDetail;

/// Makes the `CarDetail` beside it a door that hands can open.
class CarDoor : public Component {
 public:
  Vec3 handle_pos;        ///< The grip for opening, in the door's frame: its latch.
  Vec3 handle_close_pos;  ///< The grip for closing from inside.
  Ref<CarDetail> detail;
  bool is_left = false;

  /// Takes the fields from the hinges.
  void Init();
  /// Wide enough to pass, or gone.
  bool isOpened() const;
  Vec3 GetHandlePos() const;
  Vec3 GetHandleClose() const;

  void WhenCreated() override { Init(); }
};

}  // namespace kestro
