#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

class PlayerControl;
class Texture;
struct Sprite;

/// Describes a weapon, on its model. The object's name is the weapon's name.
class WeaponeInfo : public Component {
 public:
  std::shared_ptr<Sprite> pointer;       ///< The HUD's aim pointer.
  std::shared_ptr<Sprite> icon;          ///< For shops and the wheel.
  std::shared_ptr<Texture> iconTexture;  ///< For the HUD's weapon button.
  int cost = 0;
  Ref<SceneObject> firePoint;                  ///< The muzzle; without one, no bullet leaves.
  std::vector<Ref<SceneObject>> firePartiles;  ///< Muzzle effects, used in turn.
  Vec3 baseRot;                                ///< The pose in the right hand (Euler degrees)...
  Vec3 basePos;
  Ref<SceneObject> trOffset, old_TrOffset, trOffsetNew;  ///< ...unless one of these gives it for the skeleton.
  Vec3 lookAtOffset, lookAtOffset_New;                   ///< Where a rifle points, from the left hand.

  Ref<SceneObject> GetPartiles();
  Vec3 GetLookAtOffset(const PlayerControl& player) const;
  /// Gives `model`, a child of the character's right hand, its pose there.
  void PlaceInHand(SceneObject& model, const PlayerControl& player) const;

 private:
  size_t lastIndex = 0;
};

}  // namespace kestro
