#pragma once

#include "engine/scene/Component.h"

namespace kestro {

class Weapone;

/// The network twin of a weapon.
// TODO(online): replication; until then no weapon has one.
class NetWeapone : public Component {
 public:
  Ref<Weapone> weapone;
};

}  // namespace kestro
