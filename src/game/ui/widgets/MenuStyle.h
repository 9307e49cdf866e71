#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace kestro {

class MenuButton;
class UiGraphic;

/// The colours of a graphic in each state of its button. Buttons share styles; the root object initialises them.
class MenuStyle {
 public:
  struct ColorItem {
    Color color = Color::kWhite;
    bool ovverideParrent = false;  ///< Otherwise a style with a parent repeats the parent's colour.
    const MenuStyle* style = nullptr;
    const ColorItem* parentItem = nullptr;

    void Apply(UiGraphic& img) const;
  };

  std::string info;  ///< What the style is for.
  std::shared_ptr<MenuStyle> parentStyle;
  ColorItem normal, select, mouseOver, press, disabled;
  std::shared_ptr<MenuStyle> styleForText;

  /// Links the items to their parents', in this style and in its text styles.
  void Init();
  void Apply(UiGraphic* panel, const MenuButton& but) const;
};

/// Colours the graphic on its object by the state of the button above it.
class MenuButtonStyle : public Component {
 public:
  std::shared_ptr<MenuStyle> style;
  Ref<UiGraphic> applyFor;

  void WhenCreated() override;
};

}  // namespace kestro
