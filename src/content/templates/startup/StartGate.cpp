/*
 * Builds the start-up gate as an inactive child with its own canvas: a nearly opaque sheet with
 * two panels in the same place, one for connecting and one for an outdated game. The gate
 * component holds references to the panels, the spinner and the retry button, and receives the
 * clicks of both buttons. It is built in its first state, with the connecting panel and its
 * spinner showing.
 */
#include "content/templates/startup/Spinner.h"
#include "content/templates/startup/Startup.h"
#include "content/templates/ui/Widgets.h"
#include "engine/canvas/Canvas.h"
#include "game/core/components/CursorRequred.h"
#include "game/startup/gate/AlwaysOnline.h"
#include "game/ui/widgets/MenuButtonEvent.h"
#include "game/ui/widgets/MenuFocusManager.h"

namespace kestro {
namespace {

/// Over the HUD and every menu.
constexpr int kSortOrder = 100;
// From the middle of a panel's bottom edge. The spinner and the retry button share it, so one
// takes the other's place.
constexpr Vec2 kActionCenter{0, 62};

SceneObject& AddPanel(SceneObject& parent, std::string name, std::string_view icon, std::string title,
                      std::string text) {
  UiRect& rect = UiRect::AddTo(parent, std::move(name)).Place(anchor::kCenter, {}, {500, 340});
  UiImage::AddTo(rect, theme::kPanel.WithAlpha(1), theme::kCornerRadius);
  SceneObject& panel = rect.Object();
  // `top` counts down from the panel's upper edge, hence the minus sign. The text row ends at 156
  // + 60 = 216, and the button starts at 340 - 62 - 25 = 253.
  const auto row = [&](std::string row_name, float top, float height) -> UiRect& {
    return UiRect::AddTo(panel, std::move(row_name)).Place(anchor::kTop, {0, -top}, {420, height});
  };
  UiImage::AddIconTo(row("Icon", 36, 56), icon, theme::kAccent);
  theme::AddLocalized(row("Title", 106, 40), std::move(title), {30, FontWeight::kMedium}, anchor::kCenter);
  theme::AddLocalized(row("Text", 156, 60), std::move(text), {.size = 19, .line_spacing = 1.15f}, anchor::kTop,
                      theme::kDimText)
      .wrap = true;
  return panel;
}

SceneObject& AddButton(SceneObject& panel, std::string key, AlwaysOnline& gate, void (AlwaysOnline::*action)()) {
  UiRect& rect = UiRect::AddTo(panel, "Button").Place(anchor::kBottom, kActionCenter, {300, 50});
  // Without this, `kActionCenter` would not be the button's centre, and it would not line up with
  // the spinner.
  rect.SetPivot(anchor::kCenter);
  widgets::MakeButton(rect, std::move(key)).OnClickEvent.Add(gate, action);
  rect.Object().Add<CursorRequred>();
  return rect.Object();
}

}  // namespace

SceneObject& AddStartGate(SceneObject& root_object) {
  SceneObject& object = root_object.AddChild("AlwaysOnline");
  object.SetActive(false);
  Canvas::AddTo(object, theme::kMenuDesignSize, kSortOrder);
  AlwaysOnline& gate = object.Add<AlwaysOnline>();
  gate.buildVersionAsset = "BuildVersion.xml";

  SceneObject& root = UiImage::AddTo(UiRect::AddTo(object, "Root").Stretch(), theme::kInk.WithAlpha(0.92f)).Object();
  root.Add<MenuFocusManager>().is_modal = true;
  root.Add<MenuFocusKeeper>();
  gate.root = root;
  gate.panel_connect = AddPanel(root, "Connect", "access-point-network", "gate_title", "gate_text");
  gate.waitInfo = AddSpinner(*gate.panel_connect, anchor::kBottom, kActionCenter, 40);
  gate.reTry = AddButton(*gate.panel_connect, "gate_retry", gate, &AlwaysOnline::Press_ReTry);
  gate.panel_old = AddPanel(root, "Outdated", "cloud-download", "gate_old_title", "gate_old_text");
  AddButton(*gate.panel_old, "gate_update", gate, &AlwaysOnline::Press_2Update);
  // Both are hidden only after the gate has its references, through which it can show them again.
  gate.reTry->SetActive(false);
  gate.panel_old->SetActive(false);
  return object;
}

}  // namespace kestro
