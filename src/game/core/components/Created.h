#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// The parents under which the subsystems keep what they create at run time.
class Created : public Component {
 public:
  static inline Ref<Created> me;

  Ref<SceneObject> Sleds;  ///< Tyre marks.
  Ref<SceneObject> WeaponeItems;
  Ref<SceneObject> Cars;
  Ref<SceneObject> Humans;
  Ref<SceneObject> Wires;
  Ref<SceneObject> carDetached;  ///< Parts that have come off cars.
  Ref<SceneObject> inputControls;
  Ref<SceneObject> decals;
  Ref<SceneObject> decalsShots;
  Ref<SceneObject> netObjects;
  Ref<SceneObject> link_resources;
  Ref<SceneObject> destructed;  ///< Broken props.
  Ref<SceneObject> DebugView;
  Ref<SceneObject> NetConnects;

  /// Adds the holder to `object`, with a new child for each of its parents.
  static Created& AddTo(SceneObject& object);

  /// Published from the start, since others create objects while they are created themselves.
  Created() { me = this; }
  Created(const Created&) = default;
  void WhenCreated() override { me = this; }
};

}  // namespace kestro
