/*
 * Ties the diamonds' key, starting amount and texts to one shared `Balance`; `Add` always asks for
 * the popup.
 */
#pragma once

#include "game/garage/Balance.h"

namespace kestro {

/// The player's diamonds.
class Diamonds : public Currency<Diamonds> {
 public:
  static constexpr Balance::Kind kKind{"D", 35, "Diamonds", "#[Diamonds] + ", "DiamondsNeedMore"};

  static void Add(int cout, std::string_view from) { balance().Add(cout, from, true); }
};

}  // namespace kestro
