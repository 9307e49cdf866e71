#pragma once

#include "engine/scene/Component.h"

namespace kestro {

class RigidBody;

/// Brings a body to rest each time that it is enabled, as a pooled prop needs.
class RigidbodyData : public Component {
 public:
  bool SleepOnEnable = true;
  Ref<RigidBody> rg;  ///< The object's own body when unset.

  void WhenEnabled() override;
};

/// Marks an object that has a rigid body.
class RigitBodyInfo : public Component {};

}  // namespace kestro
