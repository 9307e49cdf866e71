/*
 * Keeps one list of pads, each with a text per logical button that starts from a built-in default
 * for the platform. The first call of me() builds the shared instance, which loads the stored pads
 * before it looks at the attached ones. Set changes the list in memory only, and Save writes it
 * out whole. Pads are told apart by exact name, so two attached pads of the same name share one
 * entry.
 */
#include "game/actors/input/JoySticks_Mapping.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/Store.h"
#include "engine/platform/Xml.h"
#include "game/core/help/nHelpXml.h"
#include "game/startup/Platform.h"

namespace kestro {

namespace {

constexpr std::string_view kStoreKey = "JoyMapping";

// The order must match the entries in each row of kDefaults, and kColumnCount must stay last
// because it sizes the rows. The entries are text since the sign counts even on zero: "-0" and
// "+0" are the two directions of one stick axis.
enum Column { kMacOs, kLinux, kWindows, kWeb, kAndroidBluetooth, kAndroid, kColumnCount };

// clang-format off
constexpr std::string_view kDefaults[JoyStick::kCount][kColumnCount] = {
    {},
    {"+4", "+2", "+2", "6",  "6",  "6"},   // L_Trigger
    {"+5", "+5", "-2", "7",  "7",  "7"},   // R_Trigger
    {"13", "4",  "4",  "4",  "4",  "4"},   // L_Button
    {"14", "5",  "5",  "5",  "5",  "5"},   // R_Button
    {"11", "9",  "8",  "10", "13", "8"},   // L_Stick
    {"-0", "-0", "-0", "-0", "-0", "-0"},  // L_Stick_X_m
    {"+0", "+0", "+0", "+0", "+0", "+0"},  // L_Stick_X_p
    {"+1", "+1", "+1", "+1", "+1", "+1"},  // L_Stick_Y_m
    {"-1", "-1", "-1", "-1", "-1", "-1"},  // L_Stick_Y_p
    {"12", "10", "9",  "11", "14", "9"},   // R_Stick
    {"-2", "-3", "-3", "-2", "-2", "-2"},  // R_Stick_X_m
    {"+2", "+3", "+3", "+2", "+2", "+2"},  // R_Stick_X_p
    {"+3", "+4", "+4", "+3", "+3", "+3"},  // R_Stick_Y_m
    {"-3", "-4", "-4", "-3", "-3", "-3"},  // R_Stick_Y_p
    {"10", "6",  "6",  "8",  "11", "11"},  // Back
    {"9",  "7",  "7",  "9",  "10", "10"},  // Start
    {"16", "0",  "0",  "0",  "0",  "0"},   // A
    {"17", "1",  "1",  "1",  "1",  "1"},   // B
    {"19", "3",  "3",  "3",  "3",  "3"},   // Y
    {"18", "2",  "2",  "2",  "2",  "2"},   // X
    {"7",  "-6", "-5", "14", "-4", "-4"},  // Left
    {"8",  "+6", "+5", "15", "+4", "+4"},  // Right
    {"5",  "-7", "+6", "12", "-5", "-5"},  // Up
    {"6",  "+7", "-6", "13", "+5", "+5"},  // Down
};
// clang-format on

Column ColumnFor(std::string_view pad_name) {
  if (Platform::isWebGL()) return kWeb;
  // Only on Android does the pad's name choose the column: L_Stick is "13" for "Bluetooth Gamepad"
  // and "8" for other names.
  if (Platform::isAndroid()) return pad_name == "Bluetooth Gamepad" ? kAndroidBluetooth : kAndroid;
  if (device::Get().system == OperatingSystem::kMacOs) return kMacOs;
  return Platform::isLinux() ? kLinux : kWindows;
}

}  // namespace

JoySticks_Mapping::Joy::Joy(std::string_view pad_name) : name(pad_name) {
  for (int i = 0; i < JoyStick::kCount; ++i) mapped[i] = XBoxDef(name, static_cast<JoyStick::But>(i));
}

void JoySticks_Mapping::Joy::SaveLoad_(XmlElement& el, bool isSave) {
  nHelp::NowSave(el, isSave);
  nHelp::String(el, "Name", name);
  // Slot 0 has no default and is not stored. The element names come from EnumName, so renaming a
  // button cuts it off from its stored text.
  for (int i = 1; i < JoyStick::kCount; ++i) {
    nHelp::String(nHelp::Child(el, EnumName(static_cast<JoyStick::But>(i))), "m", mapped[i]);
  }
}

JoySticks_Mapping::JoySticks_Mapping() {
  XmlDocument document;
  if (XmlElement* root = nHelp::LoadFromPrefs(document, kStoreKey); root && root->Name() == "Joys") {
    for (XmlElement& element : root->Children()) joySticks.emplace_back("").SaveLoad_(element, false);
  }
  // Comes after the load, so that a pad with a stored mapping is found and only marked, not added
  // again with defaults.
  for (const std::string& name : input::PadNames()) {
    if (!name.empty()) GetOrAddJoy(name).isNowAttached = true;
  }
}

JoySticks_Mapping& JoySticks_Mapping::me() {
  static JoySticks_Mapping instance;
  return instance;
}

std::string_view JoySticks_Mapping::XBoxDef(std::string_view joyName, JoyStick::But b) {
  const auto row = static_cast<size_t>(b);
  return row < std::size(kDefaults) ? kDefaults[row][ColumnFor(joyName)] : "";
}

JoySticks_Mapping::Joy* JoySticks_Mapping::GetJoy(std::string_view name) {
  const auto found = std::ranges::find(joySticks, name, &Joy::name);
  return found == joySticks.end() ? nullptr : &*found;
}

JoySticks_Mapping::Joy& JoySticks_Mapping::GetOrAddJoy(std::string_view name) {
  Joy* known = GetJoy(name);
  // Adding at the end of a deque leaves references to its other elements valid, so pointers from
  // GetJoy outlive this.
  return known ? *known : joySticks.emplace_back(name);
}

void JoySticks_Mapping::Set(std::string_view joyName, JoyStick::But xBut, std::string_view value) {
  // An unknown pad is ignored, while an index beyond the array makes at() throw.
  if (Joy* joy = GetJoy(joyName)) joy->mapped.at(static_cast<size_t>(xBut)) = value;
}

void JoySticks_Mapping::Save() {
  XmlDocument document;
  XmlElement& root = nHelp::Add(document, "Joys");
  // Detached pads are written too, so their mappings are kept for the next time they are plugged
  // in.
  for (Joy& joy : joySticks) joy.SaveLoad_(nHelp::Add(root, "Joy"), true);
  store::SetString(kStoreKey, document.ToText());
  store::Save();
}

}  // namespace kestro
