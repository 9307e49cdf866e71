#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

class Localize;
class MenuButton;
class MenuSetTopGroup;
class UiImage;
class UiRect;
class UiText;

/// The main menu's top bar. It keeps the chain of pages, and shows the title and the way back.
class MenuTopPanel : public Component {
 public:
  static inline Ref<MenuTopPanel> me;

  Ref<Localize> cur_gruop_txt;  ///< The title.
  Ref<MenuSetTopGroup> cur;
  Ref<MenuButton> back_button;
  Ref<MenuButton> back_to_game;  ///< Shown in its place when there is no page to leave.
  Ref<SceneObject> def_button;   ///< Optional: the page that the menu opens on.
  Ref<UiRect> right_panel;
  Ref<SceneObject> mainPanel;  ///< Shown while no page is current.
  Ref<UiRect> coins;           ///< Makes way for the diamonds' digits.
  Ref<UiText> diamondsTxt;

  /// Makes a page, or none, the current one. A reset shows it even if it is current already.
  void SetGropuTxt(MenuSetTopGroup* set, bool isReset, bool isBackPressed);
  void BackPressed();
  void BackToGaemPressed();
  void UpCurGroupTxt();
  void UpBackButton();
  void ResetBackButtonSelect();

  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenStarted() override;
  void FrameStep() override;

 private:
  void ShowDefaultPage();

  Vec2 rpanel_pos, coinsPos;  ///< As laid out.
  Ref<UiImage> backToGameImg;
  bool wasStart = false;
};

}  // namespace kestro
