/*
 * One table ties game buttons to a settings row, a default key and a default pad input, and the
 * lookups here search it by button or by row. A row's number alone decides its group, and the
 * group flags then tell where the settings list needs a gap and which rows clash.
 * GetButBySettingsInex records the row in lastUseIdx before B builds the entry from it.
 */
#include "game/actors/input/InputButHelps.h"

#include <algorithm>

namespace kestro {

namespace {

using But = InputBut::But;
using Pad = JoyStick::But;

struct Binding {
  But but = But::Unknown;
  int row = -1;
  Key key = Key::None;
  Pad pad = Pad::Unknown;
};

// A key or pad input repeats only between a vehicle row and an on-foot row: W is both Car_Gaz (21)
// and Human_Up (41).
constexpr Binding kBindings[] = {
    {But::Camera, 0, Key::C, Pad::R_Stick},
    {But::EnterToVehice, 1, Key::E, Pad::Y},
    {But::Ditonator, 2, Key::Q, Pad::Left},
    {But::OnlineListPlayers, 3, Key::Tab, Pad::Up},
    {But::Car_Gaz, 21, Key::W, Pad::R_Trigger},
    {But::Car_Tormoz, 22, Key::S, Pad::L_Trigger},
    {But::Car_Left, 23, Key::A, Pad::L_Stick_X_m},
    {But::Car_Right, 24, Key::D, Pad::L_Stick_X_p},
    {But::Car_Fire, 25, Key::Mouse0, Pad::X},
    {But::Car_Weapone, 26, Key::Mouse1, Pad::L_Button},
    {But::Car_HandBreak, 27, Key::Space, Pad::B},
    {But::Car_Nitro, 28, Key::LeftShift, Pad::A},
    {But::Car_Mine, 29, Key::LeftControl, Pad::Down},
    {But::Car_Respaum, 31, Key::R, Pad::Right},
    {But::Car_Horn, 32, Key::H, Pad::R_Button},
    {But::Human_Up, 41, Key::W, Pad::L_Stick_Y_p},
    {But::Human_Down, 42, Key::S, Pad::L_Stick_Y_m},
    {But::Human_Left, 43, Key::A, Pad::L_Stick_X_m},
    {But::Human_Right, 44, Key::D, Pad::L_Stick_X_p},
    {But::Human_Fire, 45, Key::Mouse0, Pad::R_Trigger},
    {But::Human_Weapone, 46, Key::Mouse1, Pad::L_Button},
    {But::Human_Jump, 47, Key::Space, Pad::B},
    {But::Human_Walk, 48, Key::LeftShift, Pad::A},
};

template <class T>
Binding FindBinding(T Binding::*field, T value) {
  // The first match wins, and a miss yields the defaults, so a button without an entry gets
  // Key::None and Pad::Unknown.
  for (const Binding& binding : kBindings) {
    if (binding.*field == value) return binding;
  }
  return {};
}

}  // namespace

Key InputButHelps::DefKey(But b) { return FindBinding(&Binding::but, b).key; }

Pad InputButHelps::DefJoy(But b, int) { return FindBinding(&Binding::but, b).pad; }

bool InputButHelps::isButForKeyboard(But b) {
  return b > But::Unknown && b < But::Count && b != But::VehicleBegin && b != But::HumanBegin && b != But::HumanEnd &&
         b != But::CarShop;
}

bool InputButHelps::isButPlayable(But b) {
  // Buttons of what is not built yet stay out of the settings.
  // TODO(car weapons): Car_Fire, Car_Weapone, Car_Nitro and Car_Mine join them.
  // TODO(bombs): Ditonator joins them.
  // TODO(races): Car_Respaum joins them.
  // TODO(online): OnlineListPlayers joins them.
  constexpr But kNotYetPlayable[] = {But::Ditonator, But::OnlineListPlayers, But::Car_Fire,   But::Car_Weapone,
                                     But::Car_Nitro, But::Car_Mine,          But::Car_Respaum};
  return std::ranges::find(kNotYetPlayable, b) == std::end(kNotYetPlayable);
}

InputButHelps::SettingsBut InputButHelps::GetButBySettingsInex(int i) {
  lastUseIdx = i;
  const But but = FindBinding(&Binding::row, i).but;
  return but == But::Unknown ? SettingsBut{} : B(but);
}

int InputButHelps::ButToGroup(const SettingsBut& b) {
  constexpr int kGroupRows = humanG - carG;
  // Each group spans 20 rows: row 25 gives Menu | Vehicle = 5 and row 45 gives Menu | Human = 3,
  // while headings and rows outside 20..59 give Menu alone.
  if (b.isGroup() || b.idx < carG || b.idx >= humanG + kGroupRows) return Menu;
  return Menu | (b.idx < humanG ? Vehicle : Human);
}

bool InputButHelps::IfNeedSeparate(const SettingsBut& lastB, const SettingsBut& but) {
  // Only a group that the new row adds counts: from row 3 to row 21 it is 5 & ~1 = 4, but from 21
  // back to 3 it is 0.
  return ButToGroup(but) & ~ButToGroup(lastB);
}

bool InputButHelps::IfSameGroups(const SettingsBut& but, const SettingsBut& but1) {
  // Only a vehicle row against an on-foot row gives 5 ^ 3 = 6, the one pair that may share a key.
  return (ButToGroup(but) ^ ButToGroup(but1)) != (Human | Vehicle);
}

}  // namespace kestro
