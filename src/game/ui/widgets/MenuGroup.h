#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

class MenuButton;
class MenuButtonGroup;
class Values;

/// Collects the buttons below it that are active when it is created; the focus moves among them. It lays them out from
/// the top left of their parents. A group named "Keyboard" or "JoyStick" fills itself with binding rows.
class MenuGroup : public Component {
 public:
  enum class AlignType { None, Hor, Ver };

  AlignType alighContent = AlignType::Ver;
  Vec2 padding;  ///< Before the first button, and between buttons.
  /// Up and Down step along the list, and Left and Right find no neighbour in it, however it is laid out: a list that
  /// may stand in two columns still reads as one, and the arrows across it lead out of it.
  bool inListOrder = false;
  std::vector<Ref<MenuGroup>> disable_manualy;  ///< Hidden by `AllNotActive`.
  std::vector<Ref<MenuButton>> buttons;         ///< From top to bottom; those that place themselves come last.
  Ref<MenuButton> needPressed;                  ///< Takes the focus at the end of the frame.
  Ref<MenuButton> BackButton;                   ///< The tab whose content this is.
  Ref<MenuButtonGroup> CurGroup;                ///< The tab whose content shows.

  bool isJoyStick() const { return Name() == "JoyStick"; }
  bool isKeyboard() const { return Name() == "Keyboard"; }
  /// The buttons that still exist.
  const std::vector<Ref<MenuButton>>& GetGroups();
  /// Has every button read its setting again.
  void InitAllButtons();
  /// Gives every button the unfocused look.
  void AllNotActive();
  void ToDef_JoyStick();
  void ToDef_KeyBoard();
  void ToDef_Render();

  void WhenCreated() override;
  void WhenEnabled() override;
  void AfterFrameStep() override;

 private:
  void InitInputButtons();
  void LayOut();
  void ResetToDefaults(Values& settings);

  bool was_shown_ = false;
};

}  // namespace kestro
