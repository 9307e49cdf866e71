#pragma once

#include "engine/scene/BoundEvent.h"
#include "game/ui/widgets/MenuButton.h"

namespace kestro {

class Localize;
class UiText;

/// Steps through a list of choices.
class MenuSettingText : public MenuPanelButton {
 public:
  std::vector<std::string> values;
  Ref<Localize> text;       ///< The title.
  Ref<Localize> value;      ///< The choice, aligned to the right.
  Ref<UiText> L, R;         ///< The arrows beside it, shown with the focus.
  std::string ignoreValue;  ///< An activation steps over this choice.
  int curIndex = -1;        ///< -1 for none.
  bool noHideBackGround = false;
  BoundEvent<> ChangeEvent;

  int GetCurIndex() const { return curIndex; }
  /// Puts the left arrow beside the choice.
  void UpTr();

  std::string GetValue() const override;
  void SetValue(std::string_view setValue) override;
  void MakeActive(bool isMouseKlick) override;
  void FailMove(Vec2 dir) override;
  void SetContentActive(bool setAcitve) override;
  void WhenCreated() override;

 protected:
  /// A click on the left arrow steps back.
  void Released() override;

 private:
  int Wrapped(int index) const;
};

}  // namespace kestro
