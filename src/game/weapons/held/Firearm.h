/*
 * Turns one `Make`, passed up by a subclass, into a working gun: the constructor copies its values
 * into the base's fields, and the overrides answer with its clip, reserve and model.
 */
#pragma once

#include "game/character/PlayerGlobalData.h"
#include "game/weapons/held/PlayerWeaponeBase.h"

namespace kestro {

/// A gun with a clip and a reserve.
class Firearm : public PlayerWeaponeBase {
 public:
  int maxItemCount() const override { return clip_; }
  int maxAdditionalItemCount() const override { return reserve_; }
  bool isUseAdditionalItems() const override { return true; }

 protected:
  using Model = Ref<SceneObject> PlayerGlobalData::Weapones::*;

  /// What tells one gun from another.
  struct Make {
    AnimatorKey shown_by;
    Model model;
    HandsUseType hands;
    int clip, reserve;
    float bullet_speed, bullet_mass, spread;
  };

  explicit Firearm(const Make& make)
      : PlayerWeaponeBase(make.shown_by), model_(make.model), clip_(make.clip), reserve_(make.reserve) {
    handsType = make.hands;
    // Lets a one-handed gun's arm sink some time after the last shot.
    needMoveHandsDown = make.hands == HandsUseType::OnlyRight;
    bulletStartSpeed = make.bullet_speed;
    bulletMass = make.bullet_mass;
    randomRangeValue = make.spread;
  }

  // `model_` names a member, not an object, so the model is looked up anew on each call, and
  // `PlayerGlobalData::me` must be set by then.
  Ref<SceneObject> GetCahcheFrom() const override { return PlayerGlobalData::me->weapones.*model_; }

 private:
  Model model_;
  int clip_, reserve_;
};

}  // namespace kestro
