/*
 * Builds the question box: a shade over the whole canvas, and on it a card with an icon, a message
 * and the answers Cancel and Yes. AskBoxUI on the root receives both answers and keeps the panel,
 * the message's Localize and the first button.
 */
#include "content/templates/ui/Menus.h"
#include "content/templates/ui/Widgets.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiImage.h"
#include "game/ui/menus/AskBoxUI.h"
#include "game/ui/widgets/MenuButtonEvent.h"
#include "game/ui/widgets/MenuFocusManager.h"
#include "game/ui/widgets/MenuGroup.h"

namespace kestro {

void BuildQuestionBox(SceneObject& root) {
  constexpr int kOverTheMenu = 50;
  // The box sorts by its own order instead of its parent canvas's, so it can lie over the menu
  // that asked.
  Canvas::AddTo(root, theme::kMenuDesignSize, kOverTheMenu).override_sorting = true;
  auto& box = root.Add<AskBoxUI>();
  root.Add<MenuFocusManager>().is_modal = true;
  root.Add<MenuGroup>().alighContent = MenuGroup::AlignType::None;
  UiImage::AddTo(UiRect::AddTo(root, "Shade").Stretch(), theme::kInk.WithAlpha(0.72f));

  box.panel = widgets::MakeCard(UiRect::AddTo(root, "Panel").Place(anchor::kCenter, {}, {520, 280}));
  SceneObject& panel = box.panel->Object();
  // The card is made opaque here, so that the shaded menu does not show through behind the
  // question.
  panel.Get<UiImage>()->color.a = 1;
  UiImage::AddIconTo(UiRect::AddTo(panel, "Icon").Place(anchor::kTop, {0, -28}, {48, 48}), "help-circle",
                     theme::kAccent);
  // The insets clear the other parts: the icon ends 76 below the top, and the buttons end 82 above
  // the bottom.
  UiRect& message = UiRect::AddTo(panel, "Message").Stretch(36, 96, 36, 84);
  UiText& text = theme::AddLocalized(message, "", {24, FontWeight::kMedium}, anchor::kCenter);
  text.wrap = true;
  // A long question wraps and may shrink from 24 down to 16.
  text.min_size = 16;
  box.msg = message.Object().Get<Localize>();

  const auto add_answer = [&](const char* name, float x, void (AskBoxUI::*answer)()) -> MenuButton& {
    // At -116 and 116 the buttons leave 16 between them and 36 to the panel's sides, in line with
    // the message.
    UiRect& rect = UiRect::AddTo(panel, name).Place(anchor::kBottom, {x, 32}, {216, 50});
    MenuButtonEvent& button = widgets::MakeButton(rect, name);
    // The box can come up under the second click of a double-click on what asked.
    button.deafAfterShownMs = MenuPress::kDoubleClickMs;
    button.OnClickEvent.Add(box, answer);
    return button;
  };
  // Cancel is the box's first button, not Yes.
  box.firstBut = add_answer("Cancel", -116, &AskBoxUI::Cansel);
  add_answer("Yes", 116, &AskBoxUI::Yes);
}

}  // namespace kestro
