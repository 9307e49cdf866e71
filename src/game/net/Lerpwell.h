#pragma once

#include "engine/math/Quat.h"
#include "engine/scene/Component.h"

namespace kestro {

/// Keeps a replicated body's pose in step between peers.
// TODO(online): replication; until then no actor has one.
class Lerpwell : public Component {
 public:
  Vec3 ChagePositionValueInLastUpdate;

  void teleport(int /*networkTimestamp*/, Vec3 /*position*/, Quat /*rotation*/, bool /*send2AllPersons*/) {}
};

}  // namespace kestro
