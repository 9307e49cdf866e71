/*
 * Builds the tree of settings, fills it from defaults and then from the stored XML, and writes it
 * back as one text under a single key. The constructor's order matters: groups first, then `me`,
 * the screen's measures, defaults and stored values. Afterwards `FrameStep` drives the display
 * settings, the joystick capture and the check of the screen's size. The remaining methods pass
 * single values on to the systems that own them.
 */
#include "game/startup/settings/SettingsValues.h"

#include <algorithm>

#include "engine/platform/Display.h"
#include "engine/platform/Store.h"
#include "engine/platform/Xml.h"
#include "game/core/debug/hResourcesInfo.h"
#include "game/core/pools/CachObj.h"
#include "game/core/time/hFPS.h"
#include "game/missions/BonusBox.h"
#include "game/missions/RaceUI.h"
#include "game/net/NetManager.h"
#include "game/startup/LocalizationManager.h"
#include "game/startup/Platform.h"
#include "game/startup/audio/AudioMixerLinks.h"
#include "game/startup/settings/SettingsBindings.h"
#include "game/startup/settings/SettingsRender.h"
#include "game/ui/hud/GameUI.h"

namespace kestro {
namespace {

constexpr int kLowestFps = 20, kHighestFps = 120, kServerFps = 60;

std::string_view SystemLanguage() { return device::Get().language == "ru" ? "ru" : "en"; }

std::vector<std::string> Languages() {
  return LocalizationManager::me ? LocalizationManager::me->GetLanguages() : std::vector<std::string>();
}

}  // namespace

SettingsValues::SettingsValues() : Values(nullptr, kStoreKey) {
  user = std::make_unique<User>(*this);
  render = std::make_unique<Render>(*this);
  sound = std::make_unique<Sound>(*this);
  keyboard = std::make_unique<Keyboard>(*this);
  joystick = std::make_unique<JoyStickS>(*this);
  touches = std::make_unique<Touches>(*this);
  vr = std::make_unique<VR>(*this);
  dev = std::make_unique<DEV>(*this);
  // Set only when every group exists, because callers such as `UpListnerVolume` test `me` and then
  // use its groups without a further test. It must also come before the defaults, or handlers that
  // test it would ignore them.
  me = this;

  SettingsResolution::CheckResolution();  // The presets' scales are shares of the default size.
  // Defaults go in before the stored text, so a setting that the text lacks keeps a sensible
  // value.
  ToDef(false);
  Load();
  if (LocalizationManager::me) LocalizationManager::me->UpCurrent();
}

SettingsValues::~SettingsValues() {
  if (me == this) me = nullptr;
}

void SettingsValues::Save() const {
  XmlDocument document;
  Save(document.AddRoot(GetName()));
  SetDataString(document.ToText());
}

void SettingsValues::Load() {
  XmlDocument document;
  try {
    document = XmlDocument::Parse(GetDataString());
  } catch (const XmlError&) {
    // Text that does not parse leaves the defaults in place, without a message.
    return;
  }
  try {
    if (document.Root()) Load(*document.Root());
  } catch (const std::exception& error) {
    // An error while values are being read ends the loading but not the start-up; nothing here
    // takes back what was set before it.
    LogError("Fail to Load xml {}", error.what());
  }
}

std::string SettingsValues::GetDataString() { return store::GetString(kStoreKey); }

void SettingsValues::SetDataString(std::string_view text) {
  store::SetString(kStoreKey, text);
  store::Save();
}

void SettingsValues::FrameStep() {
  render->FrameStep();
  JoyStick::CaptureAll();
  // Comes after the render step, which may have changed the display mode.
  SettingsResolution::CheckResolution();
}

// ---- User

SettingsValues::User::Language::Language(Values& parent) : Value(parent, "Language", SystemLanguage()) {}

void SettingsValues::User::Language::SetValue(std::string_view text) {
  const std::vector<std::string> codes = Languages();
  // Without a list of languages, any text is accepted, since there is nothing to check it against.
  // That also means `front()` is reached only when the list has an entry.
  const bool known = codes.empty() || std::ranges::find(codes, text) != codes.end();
  strValue = known ? std::string(text) : codes.front();
  if (LocalizationManager::me) LocalizationManager::me->UpCurrent();
}

void SettingsValues::User::Language::Init(MenuButton& widget) {
  const std::vector<std::string> codes = Languages();
  OfferChoices(widget, codes);
  ShowWidget(widget, codes.size() > 1);
}

void SettingsValues::User::Language::ToDef() { SetValue(SystemLanguage()); }

bool SettingsValues::User::ShowGui::alwaysMustShow() { return Platform::isWorkOnBattarey(); }

void SettingsValues::User::ShowGui::Set(bool on) { SwitchValue::Set(on || alwaysMustShow()); }

void SettingsValues::User::ShowGui::Init(MenuButton& widget) { ShowWidget(widget, !alwaysMustShow()); }

void SettingsValues::User::ShowGui::Changed() {
  // The shared flag is set even when no race interface exists to be told.
  isVisibleGui = IsOn();
  if (GameUI::me && GameUI::me->race) GameUI::me->race->UpShowGui();
}

std::string SettingsValues::User::HardLevel::GetValue() const { return std::string(EnumName(Settings::hardLevel)); }

void SettingsValues::User::HardLevel::SetValue(std::string_view text) {
  // Text that names no level gives `Normal`, rather than keeping the current level.
  Settings::hardLevel = hEnum::ToEnum(text, Settings::HardLevel::Normal);
}

void SettingsValues::User::HardLevel::Init(MenuButton& widget) {
  OfferChoices(widget, hEnum::GetStringValues<Settings::HardLevel>());
}

SettingsValues::User::TargetFPS::TargetFPS(Values& parent) : IntegerValue(parent, "TargetFPS", targetFps) {
  // Set in the body, after the base was built on `targetFps`, and passed to the display at once,
  // so a rate applies even before any setting is loaded.
  targetFps = Platform::isWorkOnBattarey() ? 30 : 60;
  CheckState();
}

void SettingsValues::User::TargetFPS::CheckState() {
  const int limit = NetManager::isServer() ? kServerFps : targetFps;
  // A single entry in `arr` raises the rate to 120, on a server too. `targetFps` is untouched by
  // this, so the next call with an empty `arr` returns to the chosen rate, or to 60 on a server.
  display::SetTargetFrameRate(FPS_ignore_limit::arr.empty() ? limit : kHighestFps);
}

// Limits stored values as well as chosen ones: 5 becomes 20 and 500 becomes 120.
void SettingsValues::User::TargetFPS::Set(int number) { IntegerValue::Set(ClampInt(number, kLowestFps, kHighestFps)); }

void SettingsValues::User::TargetFPS::Init(MenuButton& widget) {
  // Each rate stands beside the condition for offering it. On an iPhone outside the editor, 30 and
  // 60 are left.
  const std::pair<const char*, bool> rates[] = {{"20", Platform::isEditor()},
                                                {"30", true},
                                                {"45", !Platform::isOS()},
                                                {"60", true},
                                                {"90", !Platform::isWorkOnBattarey()},
                                                {"120", Platform::isPC()}};
  std::vector<std::string> choices;
  for (const auto& [rate, offered] : rates) {
    if (offered) choices.emplace_back(rate);
  }
  OfferChoices(widget, choices);
}

// ---- Sound

void SettingsValues::Sound::UpListnerVolume() {
  // May be called before either object exists; the volumes are then simply not passed on.
  if (!me || !Settings::me) return;
  const Sound& sound = *me->sound;
  for (const AudioMixerLinks* links : {Settings::me->links, Settings::me->linksFromBundle}) {
    // Either set of links may be absent, and those present get the same four values, so sounds
    // from both stay at one level.
    if (links) links->UpVolume(sound.enabled.IsOn(), sound.total.val, sound.effects.val, sound.music.val);
  }
}

// ---- DEV

bool SettingsValues::DEV::ShowFPS::IsOn() const { return hFPS::isVisible(); }

// The state lives in `hFPS`, which `IsOn` asks each time, so the switch agrees with the display
// even if something else toggles it.
void SettingsValues::DEV::ShowFPS::Set(bool on) { hFPS::SetIsVisible(on); }

bool SettingsValues::DEV::ShowResInfo::IsOn() const { return hResourcesInfo::isVisible(); }

void SettingsValues::DEV::ShowResInfo::Set(bool on) { hResourcesInfo::SetIsVisible(on); }

void SettingsValues::DEV::BonusBoxesInRace::Set(bool on) {
  // No box is out while the switch is off, and at start-up the pool does not exist yet.
  if (use && !on) CachObj::AllByTypeReturnToCach<BonusBox>();
  // Written last, because the test above needs the former state to tell a real switching off from
  // a repeated one.
  use = on;
}

}  // namespace kestro
