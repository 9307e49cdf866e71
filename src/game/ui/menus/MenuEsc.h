#pragma once

#include "engine/scene/Component.h"

namespace kestro {

class CarControl;

/// The main and pause menu.
// TODO(menus): the menu itself.
class MenuEsc : public Component {
 public:
  static inline Ref<MenuEsc> me;  ///< Set while it is open.
  static inline Ref<MenuEsc> me_cached;
  static inline bool needSelectWhere = false;
  bool needShowCarsOnStart = false;
  bool IgnoreBackButton = false;
  static Ref<MenuEsc> OpenIt();
  void ResetAllShowAs();
  void BackToGame();
  void BackPressed();
  static inline Ref<CarControl> editCarInSceneGarage;
};

}  // namespace kestro
