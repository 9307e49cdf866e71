#pragma once

#include "engine/scene/Component.h"

namespace kestro {

class Animator;
class CamCurrent;
class MenuButton;
class MeshRenderer;

/// The stage behind the main menu, high above the player.
class MenuPodium : public Component {
 public:
  static inline Ref<MenuPodium> me;  ///< Set while it is enabled.

  Ref<SceneObject> pos_human, pos_car;  ///< Where the editors put the character and the car.
  Ref<Camera> pos_cam;                  ///< Only marks a place.
  Ref<SceneObject> guns, sprites;
  Ref<SceneObject> bodyCover;                           ///< Stands in for the car while none is previewed.
  Ref<MeshRenderer> carSprite, humanSprite, gunSprite;  ///< The glows on the floor.
  Ref<SceneObject> lamps;                               ///< Lit at night only.
  Ref<CamCurrent> camCur;
  Ref<Animator> figure;  ///< The character, who goes on breathing while the game is paused.

  /// Hides the guns and the glows while the car's or the character's editor is open.
  static void CheckCanVisible();
  /// Depth first.
  static Ref<SceneObject> Find(const SceneObject& tr, std::string_view name);

  void WhenCreated() override;
  void WhenEnabled() override;
  void FrameStep() override;
  void WhenDisabled() override;

 private:
  void FindButtons();

  Ref<MenuButton> butPlayer, butCar, butGun;
  float baseFovY = 0;  ///< On a wide screen (degrees).
};

}  // namespace kestro
