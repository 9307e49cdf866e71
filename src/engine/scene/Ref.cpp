#include "engine/scene/Ref.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kestro {
namespace detail {
namespace {

constinit Slot empty_slot;

/// The slots of all entities. It is never destroyed, so that static references stay safe to test until the very end.
struct Table {
  std::vector<Slot> entries{Slot{}};
  /// A heap with the lowest slot on top: what is made together, like a copied car, lies together in the table, and
  /// following its references reads few cache lines and pages.
  std::vector<uint32_t> free;
  std::vector<Handle> counterparts;  ///< By the original's slot, during a tree copy.
  std::vector<uint32_t> reserved;    ///< The originals' slots.

  Handle Take() {
    if (free.empty()) {
      free.push_back(static_cast<uint32_t>(entries.size()));
      entries.push_back(Slot(1));
      slots = entries.data();
    }
    std::ranges::pop_heap(free, std::greater{});
    const uint32_t slot = free.back();
    free.pop_back();
    return {slot, entries[slot].Generation()};
  }

  void Release(Handle handle) {
    Slot& slot = entries[handle.slot];
    if (slot.Generation() != handle.generation) return;
    // A slot whose generations are used up is never handed out again, so that no old reference can match it.
    if (handle.generation == Slot::kLastGeneration) {
      slot = Slot();
      return;
    }
    slot = Slot(handle.generation + 1);
    free.push_back(handle.slot);
    std::ranges::push_heap(free, std::greater{});
  }
};

Table& TheTable() {
  static Table* const table = std::make_unique<Table>().release();
  return *table;
}

}  // namespace

constinit Slot* slots = &empty_slot;
constinit thread_local bool copying_tree = false;

Handle CounterpartInCopy(Handle original) {
  const std::vector<Handle>& counterparts = TheTable().counterparts;
  const bool in_tree = original.slot < counterparts.size() && counterparts[original.slot].slot && Resolve(original);
  return in_tree ? counterparts[original.slot] : original;
}

TreeCopy::TreeCopy() {
  if (copying_tree) throw std::logic_error("A copy constructor must not copy another object tree");
  TheTable().counterparts.resize(TheTable().entries.size());
  copying_tree = true;
}

void TreeCopy::Reserve(const Entity& original) {
  Table& table = TheTable();
  table.counterparts[original.GetHandle().slot] = table.Take();
  table.reserved.push_back(original.GetHandle().slot);
}

TreeCopy::~TreeCopy() {
  Table& table = TheTable();
  for (const uint32_t slot : table.reserved) {
    const Handle counterpart = std::exchange(table.counterparts[slot], {});
    if (!Resolve(counterpart)) table.Release(counterpart);  // The copy failed before it got here.
  }
  table.reserved.clear();
  copying_tree = false;
}

void Slot::SetEntity(Entity* entity) {
  const auto address = reinterpret_cast<uint64_t>(entity);
  if (address & ~kAddressMask) throw std::logic_error("An entity lies above the addresses that a slot can hold");
  word_ = (word_ & ~kAddressMask) | address;
}

void ThrowDeadReference(const char* accessor) {
  const std::string_view signature = accessor;
  const size_t start = signature.find("T = ") + 4;
  const std::string type(signature.substr(start, signature.find_first_of(";]", start) - start));
  throw DeadReference("followed an empty or dead reference to " + type);
}

}  // namespace detail

Entity::Entity() : handle_(detail::TheTable().Take()) { detail::slots[handle_.slot].SetEntity(this); }

Entity::Entity(const Entity& original) : handle_(detail::Copied(original.handle_)) {
  if (handle_ == original.handle_) handle_ = detail::TheTable().Take();
  detail::slots[handle_.slot].SetEntity(this);
}

Entity::~Entity() { Vacate(); }

void Entity::Vacate() { detail::TheTable().Release(handle_); }

}  // namespace kestro
