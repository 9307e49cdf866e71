/*
 * Asks for the logical buttons one by one from L_Trigger on and stores the first fresh input for
 * each in JoySticks_Mapping. StartMapping picks the pad, FrameStep lights the wanted button and
 * listens, and MappedCur stores an answer and moves on until But::Count ends the run and saves it.
 * stillPressed keeps an input that answered one step from answering the next. SetButtonsVisible is
 * where isMapping changes, together with the start and skip buttons.
 */
#include "game/actors/input/JoyStick_Mapper.h"

#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiRect.h"
#include "engine/canvas/UiText.h"
#include "engine/input/Input.h"
#include "game/actors/input/JoySticks_Mapping.h"
#include "game/core/help/nHelpLists.h"
#include "game/core/help/nHelpScene.h"
#include "game/core/help/nHelpText.h"
#include "game/core/time/nTime.h"
#include "game/startup/Platform.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/widgets/MenuButtonEvent.h"
#include "game/ui/widgets/MenuFocusManager.h"
#include "game/ui/widgets/MenuSettingText.h"

namespace kestro {

namespace {

using But = JoyStick::But;

constexpr float needWait = 350;  ///< Ms for which the press that started the run is ignored.
constexpr float kDeflected = 0.85f;

// Writes the form that XBox2Engine::UpMapping reads: axis 3 at 0.9 becomes "+3" and at -0.9 "-3".
std::string AxisText(int axis, float value) { return Format("{}{}", value > 0 ? '+' : '-', axis); }

/// The mapping texts of the buttons that went down and the axes that are deflected, highest number first.
std::vector<std::string> ActiveInputs(int slot) {
  std::vector<std::string> texts;
  for (int number = kPadButtonCount - 1; number >= 0; --number) {
    // A button is listed only in the frame it goes down, an axis for as long as it is deflected.
    if (input::WentDown(PadButtonKey(slot, number))) texts.push_back(std::to_string(number));
    if (const float axis = input::PadAxis(slot, number); std::abs(axis) > kDeflected)
      texts.push_back(AxisText(number, axis));
  }
  return texts;
}

Color BlinkColor() {
  // The brightness peaks about every 314 ms (pi / 0.01), and the power below 1 keeps it bright for
  // longer: 0.5 becomes about 0.66.
  const float grey = std::pow(std::abs(std::sin(0.01f * nTime::Ms())), 0.6f);
  return {grey, grey, grey};
}

}  // namespace

void JoyStick_Mapper::WhenCreated() {
  skipMappingBut->Object().SetActive(false);
  for (const auto& [but, name] : kEnumEntries<But>) {
    // A picture without a child of that name leaves no image, so the users of images check for
    // null. The array's extra place makes But::Count a valid index too.
    images[static_cast<size_t>(but)] = nHelp::GetChildByName<UiImage>(*RootButtons, name);
  }
  ListPads();
  UpResultPanel();
}

void JoyStick_Mapper::WhenDisabled() {
  // isMapping is static and would otherwise stay set after the screen is gone.
  if (isMapping) SkipMapping();
}

void JoyStick_Mapper::ListPads() {
  SelectJoy->values.clear();
  for (const std::string& name : input::PadNames()) {
    if (!name.empty()) SelectJoy->values.push_back(name);
  }
  SelectJoy->SetValue(SelectJoy->values.empty() ? "" : SelectJoy->values.front());
}

void JoyStick_Mapper::StartMapping() {
  skipTimeStart = nTime::Ms();
  if (SelectJoy->values.empty()) ListPads();  // One may have been plugged in since.
  if (SelectJoy->values.empty()) {
    if (GameUI::me) GameUI::me->ShowPopup("mapping_plug_in", 3, true);
    return;
  }
  mappedJoy = JoyStick::GetByName(SelectJoy->GetValue(), true)->_joyIndex;
  // Needs mappedJoy set first. A stick already deflected at the start must be let go before it can
  // answer.
  SaveStillPressed();
  SetCur(But::L_Trigger);
  SetButtonsVisible(false, false);
}

void JoyStick_Mapper::SkipMapping() {
  cur = But::Unknown;
  SetButtonsVisible(true, false);
}

void JoyStick_Mapper::SetCur(But b) {
  // cur is cleared before the panel is rebuilt, so no row stays green after the last step.
  cur = b == But::Count ? But::Unknown : b;
  if (b == But::Count) SetButtonsVisible(true, true);
}

void JoyStick_Mapper::FrameStep() {
  // With a start at 1000 ms, input counts from 1350 ms on.
  const bool listening = isMapping && nTime::Ms() - skipTimeStart >= needWait;
  for (int i = 0; i < JoyStick::kCount; ++i) {
    const But but = static_cast<But>(i);
    const bool lit = isMapping ? listening && but == cur : JoyStick::GetKey(but);
    if (images[i]) images[i]->color = !lit ? Color::kClear : isMapping ? BlinkColor() : Color::kWhite;
  }
  if (listening) Capture();
  // isMapping is read again because Capture may just have ended the run, which must not then be
  // skipped.
  const auto focus = isMapping ? Object().GetAbove<MenuFocusManager>() : nullptr;
  if (focus && focus->curActive != startMappingBut) SkipMapping();
}

void JoyStick_Mapper::Capture() {
  for (const std::string& text : ActiveInputs(mappedJoy)) {
    // A refused input does not block the others: a stick still held is passed over and a new press
    // in the same frame counts.
    if (!MappedCur(text)) continue;
    if (text.starts_with('+') || text.starts_with('-'))
      LogInfo("val {}", std::abs(input::PadAxis(mappedJoy, nHelp::ToIntFafe(text.substr(1)))));
    return;
  }
  // A phone reports the pad's back button as its own back key.
  if (Platform::isAndroid() && cur == But::Back && input::WentDown(Key::Escape) && MappedCur("11")) return;
  UpStillPressed();
}

bool JoyStick_Mapper::MappedCur(const std::string& text) {
  // If "+3" answered one step, holding it is refused until the axis falls to 0.85 or below; "-3"
  // is another text and counts at once.
  if (nHelp::isExists(stillPressed, text)) return false;
  SaveStillPressed();
  JoySticks_Mapping::me().Set(SelectJoy->GetValue(), cur, text);
  SetCur(static_cast<But>(static_cast<int>(cur) + 1));
  UpResultPanel();
  return true;
}

void JoyStick_Mapper::SaveStillPressed() { stillPressed = ActiveInputs(mappedJoy); }

void JoyStick_Mapper::UpStillPressed() {
  // A stick is let go wherever it comes to rest, even a hair past its middle on the other side.
  const std::vector<std::string> active = ActiveInputs(mappedJoy);
  std::erase_if(stillPressed, [&](const std::string& text) { return !nHelp::isExists(active, text); });
}

void JoyStick_Mapper::SetButtonsVisible(bool visible, bool needSave) {
  // Saves only at the end of a run, so this must come before isMapping changes. The attached pad
  // then reads its new mapping at once.
  if (isMapping && visible && needSave) {
    JoySticks_Mapping::me().Save();
    if (JoyStick* pad = JoyStick::GetByName(SelectJoy->GetValue(), false)) pad->UpMapping();
  }
  isMapping = !visible;
  startMappingBut->Object().SetActive(visible);
  skipMappingBut->Object().SetActive(!visible);
  UpResultPanel();
}

void JoyStick_Mapper::UpResultPanel() {
  constexpr float kMargin = 5;
  if (const auto background = ResultRoot->Get<UiImage>()) background->color = Color::kClear;
  // The template must survive the clearing, since every row is cloned from it.
  nHelp::RemoveChildsIgnoreIt(*ResultRoot, resultImgItem);
  resultImgItem->SetActive(false);
  const JoySticks_Mapping::Joy* mapping = JoySticks_Mapping::me().GetJoy(SelectJoy->GetValue());
  for (int i = 1; i < JoyStick::kCount; ++i) {
    SceneObject& row = *resultImgItem->Clone(ResultRoot);
    row.SetActive(true);
    row.GetBelow<UiImage>()->sprite = images[i] ? images[i]->sprite : nullptr;
    UiText& label = *row.GetBelow<UiText>();
    label.text = mapping ? mapping->mapped[i] : "";
    if (static_cast<But>(i) == cur) label.color = Color::kGreen.WithAlpha(label.color.a);
    UiRect& rect = *row.Get<UiRect>();
    // The 24 buttons fill two columns of 12: button 12 ends the left one at row 11, and button 13
    // starts the right one at row 0.
    const float left = i <= kRowsInColumn ? kMargin : ResultRoot->Get<UiRect>()->Size().x / 2;
    rect.SetAnchoredPosition({left, -rect.Size().y * static_cast<float>((i - 1) % kRowsInColumn)});
  }
}

}  // namespace kestro
