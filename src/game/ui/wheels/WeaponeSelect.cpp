/*
 * Runs the wheel of weapons and actions: opening picks a group to suit the player or his car, a
 * cursor driven by mouse or finger lights the nearest slot, and the release runs the item that
 * belongs to it. Items are paired with slots once, at creation, by their distance in the layout.
 * Changing the group switches items on and off and clears the lit slot, so a slot can stand for
 * different items in turn. A finger that holds the wheel is kept in a static id, which blocks
 * closing by other calls until it is lifted.
 */
#include "game/ui/wheels/WeaponeSelect.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "engine/input/Input.h"
#include "engine/platform/Format.h"
#include "engine/scene/EnumNames.h"
#include "game/actors/hVR.h"
#include "game/actors/input/InputControl.h"
#include "game/actors/input/JoyStick.h"
#include "game/actors/touch/Touchs.h"
#include "game/core/help/nHelpScene.h"
#include "game/core/input/hCursor.h"
#include "game/core/input/hInput.h"
#include "game/core/time/nTime.h"
#include "game/startup/Localize.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/ui/wheels/WeaponeSelectItem.h"
#include "game/ui/widgets/MenuButtonEvent.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/sound/Radio.h"

namespace kestro {

namespace {

using SubType = WeaponeSelect::SubType;

// Relative to the parent's anchors, so two places can be compared when the elements are laid out
// alike under the same parent.
Vec2 PlaceOf(const Component& element) { return element.Object().Get<UiRect>()->AnchoredPosition(); }

/// Of the active ones within reach; the first of equals.
template <class T>
Ref<T> Nearest(const std::vector<Ref<T>>& elements, Vec2 point, float reach = kInfinity) {
  Ref<T> nearest;
  for (const Ref<T>& element : elements) {
    const float distance = DistanceBetween(PlaceOf(*element), point);
    // `reach` is the limit at first and then the least distance so far: from 160, a slot at 90
    // lowers it to 90, and a later one at 90 no longer gets in.
    if (!element->Object().IsActive() || distance >= reach) continue;
    reach = distance;
    nearest = element;
  }
  return nearest;
}

SubType PartnerOf(SubType group) {
  constexpr std::pair<SubType, SubType> kPairs[] = {{SubType::Human, SubType::HumanWeapone},
                                                    {SubType::Car, SubType::CarRadio}};
  for (const auto& [first, second] : kPairs) {
    if (group == first || group == second) return group == first ? second : first;
  }
  // A group outside the pairs, such as `CarWeapone`, is its own partner, which OtherGroup's
  // callers take as no choice.
  return group;
}

bool IsToggleAskedFor() {
  constexpr float kLeastNotches = 0.5f;
  // The arrow keys count for as long as they are held, unlike the joystick's, so the caller has to
  // limit the rate.
  return JoyStick::GetKeyDown(JoyStick::But::Up) || JoyStick::GetKeyDown(JoyStick::But::Down) ||
         std::abs(input::WheelNotches()) > kLeastNotches || input::IsHeld(Key::ArrowUp) ||
         input::IsHeld(Key::ArrowDown);
}

}  // namespace

void WeaponeSelect::SubGroup::UpVisibleAnsSelect(bool shown, SubType current) const {
  root->Object().SetActive(shown);
  root->color = Color::kWhite.WithAlpha(type == current ? 0.6f : 0.3f);
  round->Object().SetActive(type == current);
}

// ---- Creation

void WeaponeSelect::WhenCreated() {
  cost->text.clear();
  items = Object().GetAllBelow<WeaponeSelectItem>();
  // Has to come before the first fill hides items. The result is dereferenced, so at least one
  // slot must be active by now.
  for (const Ref<WeaponeSelectItem>& item : items) item->SetNearImg(*GetNearImage(*item));
  // The pattern stays hidden; AddSubGroup switches its copies on.
  subGroup->Object().SetActive(false);
  AddSubGroup("Base", -60, true, SubType::Human);
  AddSubGroup("Weapone", 80, true, SubType::HumanWeapone);
  AddSubGroup("Base", 60, false, SubType::Car);
  AddSubGroup("Radio", -60, false, SubType::CarRadio);
  rootRect = Object().Child(0).Get<UiRect>();
  StartClosed();
}

void WeaponeSelect::AddSubGroup(std::string_view caption, float y, bool isHuman, SubType type) {
  SceneObject& button = *subGroup->Object().Clone(subGroup->Object().Parent());
  button.SetName(std::string(EnumName(type)));
  button.Get<UiRect>()->SetAnchoredPosition({0, y});
  // The copies share one handler, which tells them apart by their object.
  button.Get<MenuButtonEvent>()->CallBackEvent.Add(*this, &WeaponeSelect::PressedSubType);
  subGroups.push_back({type, button.Get<UiImage>(), nHelp::GetChildByName<UiImage>(button, "round"), isHuman});
  button.SetActive(true);
  button.GetBelow<Localize>()->SetText(caption);
}

bool WeaponeSelect::CheckOnRelease() {
  bool fit = true;
  for (const WeaponeSelectItem* item : Object().GetAllBelow<WeaponeSelectItem>(Inactive::kInclude)) {
    if (item->Object().IsActive()) continue;
    const std::string& name = item->Name();
    const std::string complaint = Format("Object({}) is disabled WeaponeSelect", name);
    // These three may be missing from the layout with a warning. Another inactive item makes the
    // check fail, but the loop goes on so that all of them are logged.
    const bool optional = name == "Gun" || name == "Ak47" || name == "Uzi";
    optional ? LogWarning("{}", complaint) : LogError("{}", complaint);
    fit = fit && optional;
  }
  return fit;
}

// ---- Opening and closing

void WeaponeSelect::SetVisible(bool b, InputControl* input) {
  // Opening is refused under the menu, and closing while a finger holds the wheel.
  if (b == isStartSelect || (b ? !!MenuEsc::me : touchFingerId != TouchPoint::kNoFinger)) return;
  // Looked up before anything is switched off, since the search passes over inactive items. It
  // runs last, when the wheel is already closed.
  const Ref<WeaponeSelectItem> chosen = selectItem();
  isStartSelect = b;
  Object().SetActive(b);
  if (b) return Open(input);
  if (chosen) chosen->doEvent(inputOpen);
}

void WeaponeSelect::Dismiss() {
  // With no slot lit there is no item left to run.
  Light(nullptr);
  isStartSelect = false;
  Object().SetActive(false);
}

void WeaponeSelect::Open(InputControl* input) {
  inputOpen = input;
  CenterCursor();
  nTime::UpTimeScale();
  const Ref<Control> actor = input ? input->currentOrParent() : nullptr;
  // On foot the weapons come up each time. In a car the wheel starts with `Car`, also after the
  // radio, unless `CarWeapone` was the last group.
  if (actor && !actor->ToCar()) subType = SubType::HumanWeapone;
  if (actor && actor->ToCar() && subType != SubType::CarWeapone) subType = SubType::Car;
  UpVisibleBySubType();
  // One step right away, so that the slots are painted before the next frame.
  FrameStep();
  hCursor::CheckState();
  if (touchFingerId != TouchPoint::kNoFinger && Touchs::me && Touchs::me->HoldDirectionPad())
    rootRect->SetAnchoredPosition({});
}

void WeaponeSelect::WhenDisabled() {
  // A finger id left behind would make SetVisible refuse to close the wheel the next time.
  touchFingerId = TouchPoint::kNoFinger;
  isStartSelect = false;
  ReleaseCamera();
  nTime::UpTimeScale();
}

void WeaponeSelect::UpTouchEnd() {
  if (touchFingerId == TouchPoint::kNoFinger) return;
  const auto fingers = input::Touches();
  if (std::ranges::find(fingers, touchFingerId, &TouchPoint::finger) != fingers.end()) return;
  // Cleared first, because SetVisible does not close the wheel while the id is set.
  touchFingerId = TouchPoint::kNoFinger;
  SetVisible(false, inputOpen);
}

// ---- Pointing

void WeaponeSelect::FrameStep() {
  // The menu that came up over the street is what the player looks at now, and its keys are not the wheel's.
  if (MenuEsc::me) return Dismiss();
  PlaceCursor(GetOffset(PointerMotion()));
  // After the cursor and before the release check, so that a lifted finger runs the slot lit in
  // this same frame.
  UpSelectImg();
  UpTouchEnd();
  UpChangeSubType();
  hVR::UpToVr(*canvas, false);
  if (Touchs::me) Touchs::me->ForgetLiftedDirectionPad();
}

Vec2 WeaponeSelect::PointerMotion() {
  if (touchFingerId == TouchPoint::kNoFinger) return input::MouseAxes();
  const Vec2 position = hInput::TouchByFingerId(touchFingerId).position;
  // The finger's way since the last frame, scaled from pixels to the units of the mouse axes.
  return (position - std::exchange(lastTouchPos, position)) * input::kAxisPerPixel;
}

void WeaponeSelect::UpSelectImg() {
  constexpr float kReach = 160;
  constexpr Color kUnlit{1, 1, 1, 0.7f};
  const Ref<UiImage> slot = Nearest(baseImages, tempCursor->AnchoredPosition(), kReach);
  // Away from the slots the last one stays lit, so the cursor need not rest on it at the release.
  if (slot && slot != lastSelectImage) Light(slot);
  for (const Ref<UiImage>& image : baseImages) Paint(*image, kUnlit, image == lastSelectImage);
}

void WeaponeSelect::Light(UiImage* slot) {
  lastSelectImage = slot;
  const Ref<WeaponeSelectItem> item = selectItem();
  txt->SetText(item ? item->txt : "");
  // A free item shows no price, and a slot without an item clears both texts.
  cost->text = item && item->cost > 0 ? Format("{} $", item->cost) : "";
}

void WeaponeSelect::SetImgSelectByItem(const WeaponeSelectItem& item) { Light(item.NearImg); }

Ref<UiImage> WeaponeSelect::GetNearImage(const WeaponeSelectItem& item) const {
  return Nearest(baseImages, PlaceOf(item));
}

Ref<WeaponeSelectItem> WeaponeSelect::GetWeaponeItemSelectByCurImage() const {
  return lastSelectImage ? Nearest(items, PlaceOf(*lastSelectImage)) : nullptr;
}

Ref<WeaponeSelectItem> WeaponeSelect::selectItem() const {
  const Ref<WeaponeSelectItem> item = GetWeaponeItemSelectByCurImage();
  // The nearest active item may belong to a neighbouring slot. Without this comparison an empty
  // slot would run that one.
  return item && item->NearImg == lastSelectImage ? item : nullptr;
}

// ---- Groups

SubType WeaponeSelect::OtherGroup() const {
  const SubType partner = PartnerOf(subType);
  // Looks at all items of the partner group, whether or not they would be shown at the moment.
  const bool has_items = std::ranges::any_of(items, [&](const auto& item) { return item->Group() == partner; });
  return has_items ? partner : subType;
}

void WeaponeSelect::UpChangeSubType() {
  constexpr float kRepeatMs = 250;
  // A held arrow key changes the group at most once in 250 ms. The clock is set by a real change,
  // so a refused one delays nothing.
  if (!IsToggleAskedFor() || nTime::Ms() - lastTimeChangeSubType < kRepeatMs || OtherGroup() == subType) return;
  lastTimeChangeSubType = nTime::Ms();
  subType = OtherGroup();
  UpVisibleBySubType();
}

void WeaponeSelect::PressedSubType(MenuButtonEvent& root) {
  if (!canvas->IsEnabled()) return;
  for (const SubGroup& group : subGroups) {
    if (&group.root->Object() == &root.Object()) subType = group.type;
  }
  UpVisibleBySubType();
}

void WeaponeSelect::UpVisibleBySubType() {
  // The slots are about to get other items, so the old choice must not carry over.
  Light(nullptr);
  for (const Ref<WeaponeSelectItem>& item : items) item->Object().SetActive(item->needFor(*this, inputOpen));
  // Motion made before the new group came up is dropped, and the cursor does not jump.
  if (touchFingerId != TouchPoint::kNoFinger) lastTouchPos = hInput::TouchByFingerId(touchFingerId).position;
  // Relies on the order of the enum: the values up to `HumanWeapone` are those on foot.
  const bool nowHuman = subType <= SubType::HumanWeapone;
  const bool has_choice = OtherGroup() != subType;
  for (const SubGroup& group : subGroups) group.UpVisibleAnsSelect(has_choice && group.isHuman == nowHuman, subType);
  // Last, as it looks among the items just switched on and lights a slot that the first line would
  // have cleared.
  SelectRadioIfNeed();
}

void WeaponeSelect::SelectRadioIfNeed() {
  const Ref<CarControl> car = inputOpen ? inputOpen->currentOrParent().As<CarControl>() : nullptr;
  if (subType != SubType::CarRadio || !car) return;
  // Items are matched to stations by object name, with "Disable" standing for a radio that is off.
  const std::string station = car->curRadio ? car->curRadio->Name() : "Disable";
  for (const Ref<WeaponeSelectItem>& item : items) {
    if (item->Object().IsActive() && item->Name() == station) SetImgSelectByItem(*item);
  }
}

}  // namespace kestro
