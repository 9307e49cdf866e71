/*
 * Checks how a coin balance is read from the store and that its arithmetic stays within an int.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/platform/Store.h"
#include "game/garage/Money.h"

namespace kestro {
namespace {

Balance Stored(std::string_view text) {
  store::SetString(Money::kKind.save_key, text);
  return Balance(Money::kKind);
}

TEST(Balance, OnlyAnAbsentEntryGivesTheStartingCoins) {
  store::DeleteAll();
  EXPECT_EQ(Balance(Money::kKind).Count(), 60000);
  // An entry that is there but unreadable, or too large for an int, counts as 0 and does not bring
  // back the starting coins.
  for (const auto& [text, count] : {std::pair{"-12", -12}, {"many", 0}, {"99999999999", 0}}) {
    EXPECT_EQ(Stored(text).Count(), count) << text;
  }
}

TEST(Balance, IgnoresAmountsBelowOne) {
  Balance coins = Stored("10");
  coins.Add(-5, "Test", false);
  coins.Minus(-5, "Test");
  // INT_MIN has no positive counterpart in an int, so negating it would overflow.
  EXPECT_TRUE(coins.MinusIfHave(INT_MIN, "Test", false));
  EXPECT_EQ(coins.Count(), 10);
}

TEST(Balance, SaturatesInsteadOfWrapping) {
  Balance rich = Stored("2147483640");
  rich.Add(100, "Test", false);
  EXPECT_EQ(rich.Count(), INT_MAX);
  EXPECT_GE(rich.GetCountForMenuEsc(), 2147483639);

  Balance poor = Stored("-2147483640");
  poor.Minus(INT_MAX, "Test");
  EXPECT_EQ(poor.Count(), INT_MIN);
}

}  // namespace
}  // namespace kestro
