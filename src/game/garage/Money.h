/*
 * Ties the coins' key, starting amount and texts to one shared `Balance`; callers of `Add` choose
 * the popup.
 */
#pragma once

#include "game/garage/Balance.h"

namespace kestro {

/// The player's coins.
class Money : public Currency<Money> {
 public:
  static constexpr Balance::Kind kKind{"M", 60000, "AddMoney", "#[Coins] + ", "CoinsNeedMore"};

  static void Add(int cout, std::string_view from, bool showPopup) { balance().Add(cout, from, showPopup); }
};

}  // namespace kestro
