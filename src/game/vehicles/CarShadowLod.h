#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace kestro {

class Control;
class MeshRenderer;

/// Lets the simple mesh on this object cast the car's shadow in place of all the others.
class CarShadowLod : public Component {
 public:
  Ref<MeshRenderer> lod;
  Ref<Control> control;
  std::vector<Ref<MeshRenderer>> arr;  ///< All of the actor's renderers at the last switch.

  void SetEnable(bool on);
  void Next();
  /// Names the mode that `Next` would switch to.
  std::string_view GetTextForButton() const;

  void WhenCreated() override { SetEnable(true); }
};

}  // namespace kestro
