/*
 * Keeps one currency's balance in the store, reports its gains and spendings to analytics, and
 * animates the displayed number. Reads and changes load the stored value first through `Init`.
 * `Add` and `Minus` go through `Change` to `Set`, which remembers the old value and the time for
 * the animation and then saves.
 */
#include "game/garage/Balance.h"

#include "engine/platform/Format.h"
#include "engine/platform/Store.h"
#include "game/core/help/nHelpText.h"
#include "game/core/time/nTime.h"
#include "game/startup/services/Analitics.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/menus/MenuEsc.h"

namespace kestro {

namespace {

void Announce(std::string_view text) {
  constexpr float kSeconds = 2;
  if (GameUI::me) GameUI::me->ShowPopup(text, kSeconds, false);
}

}  // namespace

void Balance::Init() {
  if (std::exchange(isInit, true)) return;
  value = store::Has(kind_.save_key) ? nHelp::ToIntFafe(store::GetString(kind_.save_key)) : kind_.def_value;
  previosValue = value;
}

void Balance::Save() const {
  store::SetString(kind_.save_key, std::to_string(value));
  store::Save();
}

int Balance::Count() {
  Init();
  return value;
}

void Balance::Set(int setCoins) {
  // `Count` loads the stored balance if need be, so the animation starts from the real old amount
  // and not from 0.
  previosValue = Count();
  timeValueChange = nTime::Ms();
  value = setCoins;
  Save();
}

void Balance::Change(int64_t by, std::string_view event_suffix, std::string_view from) {
  // The sum is made in 64 bits, so 2,147,483,647 + 1 does not wrap before `ToInt` narrows it.
  Set(ToInt(static_cast<double>(Count() + by)));
  Analitics::SendEvent(Format("{}{}", kind_.analitycs_tag, event_suffix), {{"from", from}, {"count", std::abs(by)}});
}

void Balance::Add(int cout, std::string_view from, bool showPopup) {
  if (cout < 1) return;
  Change(cout, "_add", from);
  if (showPopup) Announce(Format("{}{}", kind_.popup_txt, nHelp::SeparateByStep(std::to_string(cout))));
}

// Does not compare with the balance; `MinusIfHave` does that before calling it.
void Balance::Minus(int cout, std::string_view from) {
  if (cout >= 1) Change(-cout, "_minus", from);
}

bool Balance::MinusIfHave(int count, std::string_view where, bool showShopIfNotEnove) {
  // A price below 1 counts as paid, and `Minus` then changes nothing.
  if (count < 1 || Count() >= count) {
    Minus(count, where);
    return true;
  }
  if (showShopIfNotEnove) {
    if (const Ref<MenuEsc> menu = MenuEsc::OpenIt()) menu->ResetAllShowAs().needShowShop = true;
    Announce(kind_.popup_need_more);
  }
  return false;
}

int Balance::GetCountForMenuEsc() {
  constexpr float kBlendMs = 2000;
  Init();
  if (timeValueChange <= 0) return value;
  const double share = (nTime::Ms() - timeValueChange) / kBlendMs;
  // From 100 to 200, 500 ms after the change: share 0.25, so 0.75 * 100 + 0.25 * 200 = 125.
  if (share <= 1) return ToInt((1 - share) * previosValue + share * value);
  timeValueChange = 0;
  return value;
}

}  // namespace kestro
