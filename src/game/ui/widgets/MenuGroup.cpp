/*
 * Fills, sorts and lays out a list of buttons. On creation a bindings group first clones its rows
 * from a pattern, then the buttons below are initialised and sorted by height. From then on the
 * end of each frame activates a requested button and places the visible ones anew, so showing or
 * hiding a button needs no further call.
 */
#include "game/ui/widgets/MenuGroup.h"

#include <algorithm>

#include "game/startup/settings/SettingsBindings.h"
#include "game/startup/settings/SettingsRender.h"
#include "game/ui/widgets/MenuButtonGroup.h"
#include "game/ui/widgets/MenuSettingBut.h"

namespace kestro {
namespace {

UiRect& RectOf(const Component& component) { return *component.Object().Get<UiRect>(); }

/// Hands out the places of a column or a row, and starts a second one when the first is full.
class Placer {
 public:
  Placer(Vec2 padding, float row_step) : padding_(padding), row_step_(row_step), next_{padding.x, -padding.y} {}

  void SkipDown(float gap) { next_.y -= gap; }

  Vec2 InColumn(Vec2 size, Vec2 room) {
    // A full column continues at half the width, if two fit side by side; otherwise it runs on
    // downwards. With padding {0, 10}, a row step of 1, buttons of 200 by 40 and a room of 500 by
    // 200, four stand at y -10, -60, -110 and -160, and the fifth goes to {250, -10}.
    if (std::abs(next_.y) + size.y > room.y && room.x > 2 * size.x) next_ = {room.x / 2, -padding_.y};
    return std::exchange(next_, {next_.x, next_.y - size.y * row_step_ - padding_.y});
  }

  Vec2 InRow(Vec2 size, Vec2 room) {
    if (std::abs(next_.x) + size.x > room.x) next_ = {0, room.y / 2};
    return std::exchange(next_, {next_.x + size.x + padding_.x, next_.y});
  }

 private:
  Vec2 padding_;
  float row_step_;  ///< A share of a button's height.
  Vec2 next_;
};

}  // namespace

void MenuGroup::WhenCreated() {
  InitInputButtons();
  for (MenuButton* button : Object().GetAllBelow<MenuButton>()) button->InitParent();
  // Heights are negated to put the topmost first: y 0 and -50 sort as 0 and 50. Infinity sends the
  // self-placed buttons to the end, and the stable sort keeps ties in their order.
  std::ranges::stable_sort(buttons, {}, [](const Ref<MenuButton>& button) {
    return button->isStaickPos ? kInfinity : -RectOf(*button).AnchoredPosition().y;
  });
  // Cloned rows still stand at their sorting heights, so they get real places before the first
  // frame ends.
  if (isKeyboard() || isJoyStick()) LayOut();
}

void MenuGroup::InitInputButtons() {
  if (!isKeyboard() && !isJoyStick()) return;
  // A bindings group must contain a MenuSettingBut, active or not, to copy; it is hidden so as not
  // to count as a row itself.
  const auto pattern = Object().GetBelow<MenuSettingBut>(Inactive::kInclude);
  pattern->SetActive(false);
  auto sort_height = static_cast<float>(InputButHelps::MaxCountSettingsIdx);
  for (int i = 0; i < InputButHelps::MaxCountSettingsIdx; ++i) {
    const InputButHelps::SettingsBut binding = InputButHelps::GetButBySettingsInex(i);
    if (binding.isNone() || !InputButHelps::isButPlayable(binding.but)) continue;
    const Ref<MenuSettingBut> row = CloneWithObject(*pattern, &Object());
    // This height serves the sort in WhenCreated: each row lies one unit below the one before,
    // which keeps the order of the settings.
    RectOf(*row).SetAnchoredPosition({0, sort_height--});
    // Init sets parentItems, which the row's FrameStep reads, so it comes before the activation.
    row->Init(binding);
    row->SetActive(true);
  }
}

void MenuGroup::WhenEnabled() {
  needPressed = nullptr;  // A move made while the group was hidden would click a button that has the focus again.
  // A setting may have been changed from another page meanwhile.
  if (std::exchange(was_shown_, true)) InitAllButtons();
}

const std::vector<Ref<MenuButton>>& MenuGroup::GetGroups() {
  std::erase(buttons, nullptr);
  return buttons;
}

void MenuGroup::InitAllButtons() {
  // Goes through a copy, as a button's start may change the list, and checks each entry, as a
  // button may be gone by its turn.
  for (const Ref<MenuButton>& button : std::vector(buttons)) {
    if (button) button->WhenStarted();
  }
}

void MenuGroup::AllNotActive() {
  for (MenuButton* button : GetGroups()) button->SetContentActive(false);
  for (MenuGroup* other : disable_manualy) {
    if (other) other->Object().SetActive(false);
  }
}

void MenuGroup::ResetToDefaults(Values& settings) {
  // The values are reset before the buttons read them again, or the rows would go on showing the
  // old ones.
  settings.ToDef(/*isNeedSave=*/true);
  InitAllButtons();
}

void MenuGroup::ToDef_JoyStick() { ResetToDefaults(*SettingsValues::me->joystick); }

void MenuGroup::ToDef_KeyBoard() { ResetToDefaults(*SettingsValues::me->keyboard); }

void MenuGroup::ToDef_Render() {
  ResetToDefaults(*SettingsValues::me->render);
  SettingsValues::Render::RefreshHud();
}

void MenuGroup::AfterFrameStep() {
  // The request is cleared before the activation, so one made during it is kept for the next
  // frame. Laying out afterwards places whatever the activation showed.
  if (const Ref<MenuButton> target = std::exchange(needPressed, nullptr)) target->MakeActive(false);
  LayOut();
}

void MenuGroup::LayOut() {
  constexpr size_t kCrowded = 16;
  constexpr Vec2 kKeptFree{0, 60};
  constexpr float kSectionGap = 20;
  if (alighContent == AlignType::None) return;

  // GetGroups also drops destroyed buttons, which lets the loop dereference every entry. From 16
  // buttons on, rows 40 high with a padding of 10 stand 46 apart instead of 50.
  Placer placer(padding, GetGroups().size() < kCrowded ? 1 : 0.9f);
  const InputButHelps::SettingsBut no_row;
  const InputButHelps::SettingsBut* last_row = &no_row;
  for (MenuButton* button : buttons) {
    if (button->isStaickPos || !button->Object().IsActiveInScene()) continue;
    if (const auto* row = dynamic_cast<MenuSettingBut*>(button)) {
      // Compares neighbouring binding rows, the first with an empty binding; buttons of other
      // kinds in between do not count.
      if (InputButHelps::IfNeedSeparate(*std::exchange(last_row, &row->sb), row->sb)) placer.SkipDown(kSectionGap);
    }
    UiRect& rect = RectOf(*button);
    // A parent of 400 by 600 offers a room of 400 by 540.
    const Vec2 room = rect.ParentRect()->SizeDelta() - kKeptFree;
    rect.SetAnchoredPosition(alighContent == AlignType::Ver ? placer.InColumn(rect.Size(), room)
                                                            : placer.InRow(rect.Size(), room));
  }
}

}  // namespace kestro
