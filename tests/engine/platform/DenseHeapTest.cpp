/*
 * Checks which allocations the dense heap serves, how it reuses blocks and how far a scope
 * reaches. A Scope sends the ordinary small allocations of its own thread to the heap, while
 * Allocate and Free use it directly and need no scope. Each test first probes whether the heap is
 * on and is skipped otherwise.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/DenseHeap.h"

namespace kestro {
namespace {

/// Builds with a memory checker keep the heap off, and hand out nothing.
bool HeapIsOn() {
  void* probe = dense::Allocate(16);
  if (!probe) return false;
  dense::Free(probe);
  return true;
}

TEST(DenseHeap, WithinAScopeSmallBlocksComeFromItAndOutsideNone) {
  if (!HeapIsOn()) GTEST_SKIP() << "off in this build";
  auto outside = std::make_unique<int>(1);
  EXPECT_FALSE(dense::Owns(outside.get()));
  // Declared before the scope, so the strings are freed after it has ended.
  std::vector<std::unique_ptr<std::string>> inside;
  std::vector<char> large;
  {
    const dense::Scope scope;
    for (int i = 0; i < 100; ++i) inside.push_back(std::make_unique<std::string>(i * 7, 'x'));
    large.resize(64 * 1024);
  }
  EXPECT_FALSE(dense::Owns(large.data())) << "a large array comes from the general heap";
  for (const auto& text : inside) {
    EXPECT_TRUE(dense::Owns(text.get()));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(text.get()) % 16, 0u);
    // Shorter strings keep their letters inside the object and have no block of their own.
    if (text->size() > 15) {
      EXPECT_TRUE(dense::Owns(text->data())) << "its letters too";
    }
  }
  for (size_t i = 0; i < inside.size(); ++i) EXPECT_EQ(*inside[i], std::string(i * 7, 'x')) << "no two blocks overlap";
}

TEST(DenseHeap, AFreedBlockIsHandedOutAgainWhicheverThreadFreedIt) {
  if (!HeapIsOn()) GTEST_SKIP() << "off in this build";
  const dense::Usage before = dense::CurrentUsage();
  std::vector<void*> blocks;
  // Sizes are rounded up to 16, 16, 32, 112, 1008 and 5120, the sums expected below.
  for (size_t size : {1, 16, 17, 100, 1000, 5000}) blocks.push_back(dense::Allocate(size));
  for (void* block : blocks) ASSERT_TRUE(dense::Owns(block));
  EXPECT_GE(dense::CurrentUsage().in_use, before.in_use + 16 + 16 + 32 + 112 + 1008 + 5120);
  std::thread([&] {
    for (void* block : blocks) dense::Free(block);
  }).join();
  EXPECT_EQ(dense::CurrentUsage().in_use, before.in_use);
  // 4500 bytes fall into the same size class as 5000, so the block freed by the other thread fits.
  EXPECT_EQ(dense::Allocate(4500), blocks.back()) << "the last freed of its size comes first";
  dense::Free(blocks.back());
  EXPECT_EQ(dense::Allocate(32 * 1024), nullptr) << "too large for it";
}

TEST(DenseHeap, AScopeHoldsOnlyOnItsOwnThread) {
  if (!HeapIsOn()) GTEST_SKIP() << "off in this build";
  const dense::Scope scope;
  // Starts as true, so the test passes only if the thread really wrote its answer.
  bool other_in_scope = true;
  std::thread([&] { other_in_scope = dense::InScope(); }).join();
  EXPECT_TRUE(dense::InScope());
  EXPECT_FALSE(other_in_scope);
}

}  // namespace
}  // namespace kestro
