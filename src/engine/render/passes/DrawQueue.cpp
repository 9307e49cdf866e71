/*
 * Gathers items, then sorts them, cuts the sorted list into runs that can share one instanced
 * draw, and issues those. Near-first queues group equal items wherever they were added; far-first
 * queues join only those that the blending order already puts side by side.
 */
#include "engine/render/passes/DrawQueue.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Material.h"

namespace kestro {
namespace {

using Item = DrawQueue::Item;

auto StateOf(const Item& item) { return std::tie(item.material, item.pass, item.conditions); }
// Holds all of `StateOf` too, so one batch never needs two material setups.
auto BatchOf(const Item& item) {
  return std::tie(item.material, item.mesh, item.submesh, item.pass, item.conditions, item.mirrored);
}

}  // namespace

void DrawQueue::Add(Item item) {
  // A NaN distance has no place in an order, and sorting with it would be undefined.
  if (item.pass < 0 || std::isnan(item.distance)) return;
  item.draw_order = item.material->DrawOrder();
  item.mirrored = item.local_to_world->Mirrors();
  items_.push_back(item);
}

void DrawQueue::Flush(gl::Drawer& drawer, Vec3 eye) {
  Sort();
  FormBatches();
  const Item* previous = nullptr;
  bool usable = false;
  // Batches and `previous` point into `items_`, which must stay untouched until the loop ends.
  for (Batch batch : batches_) {
    const Item& first = batch.front();
    if (!previous || StateOf(*previous) != StateOf(first)) {
      usable = drawer.SetMaterial(*first.material, first.pass, first.conditions);
    }
    // Set even when the material failed, so batches of the same state are skipped without another
    // try.
    previous = &first;
    if (!usable) continue;
    instances_.clear();
    for (const Item& item : batch) instances_.push_back(gl::Instance::At(*item.local_to_world, eye));
    drawer.Draw(*first.mesh, first.submesh, instances_, first.mirrored);
  }
  items_.clear();
}

void DrawQueue::Sort() {
  if (order_ == Order::kFarFirst) {
    std::ranges::sort(items_, {}, [](const Item& item) {
      // Negated to put the farthest first: 10 m becomes -10, ahead of -5.
      return std::tuple(item.draw_order, item.sorting_order, -item.distance, item.submesh);
    });
    return;
  }
  std::ranges::sort(items_, [](const Item& a, const Item& b) {
    const auto order = BatchOf(a) <=> BatchOf(b);
    // Puts each batch's nearest item at its front, where `FormBatches` reads the distance.
    return order != 0 ? order < 0 : a.distance < b.distance;
  });
}

void DrawQueue::FormBatches() {
  batches_.clear();
  for (auto start = items_.begin(); start != items_.end();) {
    const auto end =
        std::find_if(start, items_.end(), [&](const Item& item) { return BatchOf(item) != BatchOf(*start); });
    batches_.emplace_back(start, end);
    start = end;
  }
  if (order_ == Order::kFarFirst) return;
  std::ranges::sort(batches_, {}, [](Batch batch) {
    // A batch at 3 m and 40 m goes wholly before one at 10 m.
    return std::tuple(batch[0].draw_order, batch[0].distance, batch[0].submesh, batch.data());
  });
}

}  // namespace kestro
