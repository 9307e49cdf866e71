#pragma once

#include "engine/scene/SceneObject.h"
#include "game/core/Radurido.h"

namespace kestro {

/// The one pool of the class `Pool`, which is created under the root object when there is none.
template <class Pool>
Pool& FindOrCreatePool(const char* name) {
  static Ref<Pool> instance;
  if (!instance) {
    SceneObject& holder = SceneObject::Create(name);
    instance = holder.Add<Pool>();
    if (const Ref<Radurido> root = Radurido::me()) holder.SetParent(&root->Object());
  }
  return *instance;
}

}  // namespace kestro
