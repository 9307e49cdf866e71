#pragma once

#include <cstdint>
#include <string_view>

namespace kestro {

/// The player's stock of one currency. It is loaded on first use and saved with every change, and it never overflows.
class Balance {
 public:
  /// What tells one currency from another.
  struct Kind {
    std::string_view save_key;
    int def_value;                     ///< What a new player has.
    std::string_view analitycs_tag;    ///< Starts the names of its analytics events.
    std::string_view popup_txt;        ///< Comes before the amount gained.
    std::string_view popup_need_more;  ///< Shown when the balance is short.
  };

  explicit constexpr Balance(const Kind& kind) : kind_(kind) {}

  int Count();
  void Set(int setCoins);
  /// Both ignore an amount below 1. `from` is the reason, for the analytics.
  void Add(int cout, std::string_view from, bool showPopup);
  void Minus(int cout, std::string_view from);
  /// Spends only what is there.
  bool MinusIfHave(int count, std::string_view where, bool showShopIfNotEnove);
  /// What a counter shows: it runs from the old balance to the new one in two seconds.
  int GetCountForMenuEsc();

 private:
  void Init();
  void Save() const;
  void Change(int64_t by, std::string_view event_suffix, std::string_view from);

  Kind kind_;
  int value = 0;
  int previosValue = 0;
  float timeValueChange = 0;  ///< Wall-clock ms; 0 while the counter rests.
  bool isInit = false;
};

/// The process-wide face of the balance that `Self::kKind` describes.
template <class Self>
class Currency {
 public:
  static int Count() { return balance().Count(); }
  static void Set(int setCoins) { balance().Set(setCoins); }
  static void Minus(int cout, std::string_view from) { balance().Minus(cout, from); }
  static bool MinusIfHave(int count, std::string_view where, bool showShopIfNotEnove) {
    return balance().MinusIfHave(count, where, showShopIfNotEnove);
  }
  static int GetCountForMenuEsc() { return balance().GetCountForMenuEsc(); }

 protected:
  static Balance& balance() {
    static Balance only(Self::kKind);
    return only;
  }
};

}  // namespace kestro
