#pragma once

#include <deque>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace kestro {

class ParticleSystem;

/// Reusable copies of any template. A copy belongs to the caller until the caller returns it.
class CachObj : public Component {
 public:
  /// One copy. An item stays where it is for as long as the pool lives, so a pointer to it may be kept.
  struct Item {
    Ref<const SceneObject> fromObject;  ///< The template.
    Ref<SceneObject> obj;               ///< The copy; empty if it was destroyed with a borrowed parent.
    bool isUsed = true;
    std::vector<Ref<ParticleSystem>> partiles;  ///< Known once it has been returned to fade out.

    bool canUse() const;
    /// Takes the copy into use. `needSimParticles` restarts its particle systems.
    void SetActive(bool needSimParticles);
    void ReturnToCach();
    /// Stops emitting and leaves the copy in sight; it is reused when its last particle has died.
    void ReturnToCach_WaitPartiles();
  };

  /// A free copy of `of`, or a new one. Without `auto_enable` a free one stays free until `Item::SetActive`.
  static Item& Get(const SceneObject& of, bool auto_enable = true);
  static Item& Get(Vec3 pos, Quat rot, const SceneObject& go);
  /// Adopts a copy of `of` that was made elsewhere.
  static Item& ReturnToCach(SceneObject& obj, const SceneObject& of);
  /// Takes back every copy in use that has a `T`.
  template <class T>
  static void AllByTypeReturnToCach() {
    std::deque<Item>& items = me().items;
    for (size_t i = 0, count = items.size(); i < count; ++i) {
      if (items[i].isUsed && items[i].obj && items[i].obj->template Get<T>()) items[i].ReturnToCach();
    }
  }

  /// Created under the root object on first use.
  static CachObj& me();

  Transient<std::deque<Item>> items;
};

}  // namespace kestro
