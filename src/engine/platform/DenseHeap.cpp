/*
 * Replaces the program's `operator new` and `operator delete`, so that small blocks made within a
 * `Scope` come from one reserved stretch of address space. The stretch is cut into 64 KB runs,
 * each given for good to one block size; freed blocks go on a list for their size and are handed
 * out again first. Whatever this heap declines falls through to `malloc`. Deleting looks only at
 * the address, so a block may outlive its scope or be freed by another thread. One mutex guards
 * the lists, the runs and the counts.
 */
#include "engine/platform/DenseHeap.h"

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

// A memory checker keeps its own operator new, and must see every block.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KESTRO_DENSE_HEAP 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define KESTRO_DENSE_HEAP 0
#endif
#endif
#ifndef KESTRO_DENSE_HEAP
#define KESTRO_DENSE_HEAP 1
#endif

namespace kestro::dense {
namespace {

constexpr bool kOn = KESTRO_DENSE_HEAP;

constexpr size_t kLargePage = size_t{2} << 20;
/// Address space only: pages become memory when first written.
constexpr size_t kReserve = size_t{512} << 20;
/// Each run holds blocks of one size, so a block needs no header.
constexpr size_t kRunShift = 16;
constexpr size_t kRun = size_t{1} << kRunShift;
constexpr size_t kRuns = kReserve / kRun;
/// Block sizes go up by 16 bytes to 1 KB, then by 1 KB.
constexpr size_t kGrain = 16, kCoarse = 1024;
constexpr size_t kFineClasses = kCoarse / kGrain;
/// Blocks up to this size come from here; the larger are arrays that a step reads whole, where translations cost
/// little.
constexpr size_t kLargest = 16 * kCoarse;
// 64 fine classes and 15 coarse ones, 79 in all, so a class number fits the `uint8_t` of
// `run_class_`.
constexpr size_t kClasses = kFineClasses + kLargest / kCoarse - 1;

// Sizes round up to their class: 17 bytes go to class 1, of 32-byte blocks; 1024 to class 63, the
// last fine one; 1025 to class 64, of 2 KB blocks. `SizeOf` is the inverse and must change along
// with it.
size_t ClassOf(size_t size) {
  if (size <= kCoarse) return size == 0 ? 0 : (size - 1) / kGrain;
  return kFineClasses + (size - 1) / kCoarse - 1;
}

size_t SizeOf(size_t size_class) {
  if (size_class < kFineClasses) return (size_class + 1) * kGrain;
  return (size_class - kFineClasses + 2) * kCoarse;
}

// The link lies in the freed block itself, so the list costs no memory; the smallest block, 16
// bytes, has room for it.
struct FreeBlock {
  FreeBlock* next;
};

class Heap {
 public:
  Heap() {
    if (!kOn) return;
    // One large page more than needed is reserved, so that the start can be rounded up to a
    // large-page boundary with `kReserve` bytes still behind it.
    void* reserved = mmap(nullptr, kReserve + kLargePage, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    // `base_` stays null, which makes `Allocate` return null and `Owns` false: everything then
    // goes to the general heap.
    if (reserved == MAP_FAILED) return;
    const auto start = (reinterpret_cast<uintptr_t>(reserved) + kLargePage - 1) & ~(kLargePage - 1);
    base_ = reinterpret_cast<char*>(start);
    madvise(base_, kReserve, MADV_HUGEPAGE);
  }

  bool Owns(const void* block) const {
    const auto address = reinterpret_cast<uintptr_t>(block), base = reinterpret_cast<uintptr_t>(base_);
    // An address below the base wraps round to a huge number, so one comparison checks both ends.
    return base_ && address - base < kReserve;
  }

  void* Allocate(size_t size) {
    if (!base_ || size > kLargest) return nullptr;
    const size_t size_class = ClassOf(size);
    const size_t block_size = SizeOf(size_class);
    std::lock_guard lock(mutex_);
    Class& free = classes_[size_class];
    if (FreeBlock* block = free.first_free) {
      free.first_free = block->next;
      usage_.in_use += block_size;
      return block;
    }
    // A new class has two null pointers, a difference of 0, and so takes its first run here. A
    // tail too short for a block stays unused: 48-byte blocks leave 16 bytes of each run.
    if (static_cast<size_t>(free.end - free.cursor) < block_size) {
      if (runs_used_ == kRuns) return nullptr;
      run_class_[runs_used_] = static_cast<uint8_t>(size_class);
      free.cursor = base_ + runs_used_ * kRun;
      free.end = free.cursor + kRun;
      ++runs_used_;
      usage_.carved += kRun;
    }
    void* block = free.cursor;
    free.cursor += block_size;
    usage_.in_use += block_size;
    return block;
  }

  // The block must be one that `Owns` accepts. Its run number gives its class, and so its size,
  // without a header.
  void Free(void* block) {
    const size_t run = (static_cast<char*>(block) - base_) >> kRunShift;
    std::lock_guard lock(mutex_);
    const size_t size_class = run_class_[run];
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = classes_[size_class].first_free;
    classes_[size_class].first_free = freed;
    usage_.in_use -= SizeOf(size_class);
  }

  Usage CurrentUsage() {
    std::lock_guard lock(mutex_);
    Usage usage = usage_;
    usage.reserved = base_ ? kReserve : 0;
    return usage;
  }

 private:
  struct Class {
    char* cursor = nullptr;
    char* end = nullptr;
    FreeBlock* first_free = nullptr;
  };

  // Set only by the constructor, so `Owns` can read it without the lock.
  char* base_ = nullptr;
  std::mutex mutex_;
  std::array<Class, kClasses> classes_{};
  std::array<uint8_t, kRuns> run_class_{};
  size_t runs_used_ = 0;
  Usage usage_;
};

Heap& TheHeap() {
  // Built in memory from `malloc`, since `new` would lead back into this function while its static
  // is being set up. It is never destroyed, so deletes at program exit still find it.
  static Heap* heap = new (std::malloc(sizeof(Heap))) Heap;
  return *heap;
}

// A count rather than a flag, so that scopes can nest.
thread_local int scope_depth = 0;

}  // namespace

Scope::Scope() { ++scope_depth; }
Scope::~Scope() { --scope_depth; }
bool InScope() { return scope_depth > 0; }

void* Allocate(size_t size) { return TheHeap().Allocate(size); }
bool Owns(const void* block) { return TheHeap().Owns(block); }
void Free(void* block) { TheHeap().Free(block); }
Usage CurrentUsage() { return TheHeap().CurrentUsage(); }

}  // namespace kestro::dense

#if KESTRO_DENSE_HEAP
// ---- The program's operator new: within a scope the dense heap, else the general one.

namespace {

void* NewBlock(size_t size) {
  if (kestro::dense::InScope()) {
    if (void* block = kestro::dense::Allocate(size)) return block;
  }
  // The usual contract of `operator new`: the handler may free some memory, after which the
  // allocation is tried again, or throw to end the loop.
  for (;;) {
    if (void* block = std::malloc(size ? size : 1)) return block;
    std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

void* NewBlockOrNull(size_t size) noexcept {
  try {
    return NewBlock(size);
  } catch (...) {
    return nullptr;
  }
}

void DeleteBlock(void* block) noexcept {
  // Asks the address, not `InScope`: the block may have been made under another scope state than
  // the present one. Null is not owned and goes to `free`, which ignores it.
  if (kestro::dense::Owns(block)) {
    kestro::dense::Free(block);
  } else {
    std::free(block);
  }
}

void* NewAligned(size_t size, std::align_val_t align) {
  const size_t alignment = static_cast<size_t>(align);
  // Blocks from either heap already lie on 16 bytes. Stricter ones skip the dense heap even within
  // a scope; `free` accepts what `posix_memalign` returns, so `DeleteBlock` serves them too.
  if (alignment <= 16) return NewBlock(size);
  for (;;) {
    void* block = nullptr;
    if (posix_memalign(&block, alignment, size ? size : 1) == 0) return block;
    std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

}  // namespace

void* operator new(size_t size) { return NewBlock(size); }
void* operator new[](size_t size) { return NewBlock(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return NewBlockOrNull(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return NewBlockOrNull(size); }
void* operator new(size_t size, std::align_val_t align) { return NewAligned(size, align); }
void* operator new[](size_t size, std::align_val_t align) { return NewAligned(size, align); }
void operator delete(void* block) noexcept { DeleteBlock(block); }
void operator delete[](void* block) noexcept { DeleteBlock(block); }
void operator delete(void* block, size_t) noexcept { DeleteBlock(block); }
void operator delete[](void* block, size_t) noexcept { DeleteBlock(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { DeleteBlock(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { DeleteBlock(block); }
void operator delete(void* block, std::align_val_t) noexcept { DeleteBlock(block); }
void operator delete[](void* block, std::align_val_t) noexcept { DeleteBlock(block); }
void operator delete(void* block, size_t, std::align_val_t) noexcept { DeleteBlock(block); }
void operator delete[](void* block, size_t, std::align_val_t) noexcept { DeleteBlock(block); }
#endif
