/*
 * Checks the containers that trade order for speed or reuse their elements, including what they do
 * when empty or given a bad index.
 */
#include <gtest/gtest.h>

#include "game/core/containers/Cache.h"
#include "game/core/containers/ListNotClear.h"
#include "game/core/help/nHelp.h"

namespace kestro {
namespace {

TEST(Lists, FastRemovalMovesTheLastElementIntoTheGap) {
  using List = std::vector<std::string>;
  List list = {"a", "b", "c", "b", "d"};
  nHelp::RemoveFast(list, "b");
  EXPECT_EQ(list, (List{"a", "d", "c", "b"}));
  // Indices -1 and 4 are out of range and change nothing. Index 3 drops the last element, and
  // index 0 moves "c" to the front.
  for (const int index : {-1, 4, 3, 0}) nHelp::RemoveFast(list, index);
  nHelp::RemoveFast(list, "absent");
  EXPECT_EQ(list, (List{"c", "d"}));
}

TEST(Lists, AnEmptyOneGivesNothingAtRandom) {
  EXPECT_EQ(nHelp::GetRandom(std::vector<int*>{}), nullptr);
  EXPECT_EQ(mRandom::Range(3, 3), 3);
  EXPECT_EQ(mRandom::Range(3, -1), 3);
}

TEST(ListNotClear, HandsOutClearedElementsAgainButNeverARemovedOne) {
  ListNotClear<int> list;
  for (const int value : {1, 2, 3, 4}) list.Add(value);
  list.Clear();
  for (const int expected : {1, 2, 3}) EXPECT_EQ(list.GetOne(), expected);
  // 4 has not been handed out again since Clear, so removing it does nothing. Removing 1 moves 3
  // into its place. The next element is then 4, not the removed 1, and after that the factory has
  // to supply one.
  list.Remove(4);
  list.Remove(1);
  EXPECT_EQ(std::vector(list.begin(), list.end()), (std::vector{3, 2}));
  EXPECT_EQ(list.GetOne(), 4);
  EXPECT_EQ(list.GetOne([] { return 9; }), 9);
}

TEST(Cache, GivesItsSparesBeforeItCreates) {
  Cache<std::unique_ptr<int>> cache;
  const auto create = [] { return std::make_unique<int>(0); };
  cache.ToCache(std::make_unique<int>(1));
  EXPECT_EQ(*cache.GetOneOrCreate(create), 1);
  EXPECT_EQ(*cache.GetOneOrCreate(create), 0);
  EXPECT_EQ(cache.GetOne(), nullptr);
}

}  // namespace
}  // namespace kestro
