#pragma once

#include "engine/render/gl/Drawer.h"

namespace kestro {

/// Collects draws of one pass, and issues them in a good order with equal ones joined into one.
class DrawQueue {
 public:
  /// What it points at must last until `Flush`.
  struct Item {
    const Material* material;
    const Mesh* mesh;
    int submesh;
    int pass;
    gl::Conditions conditions;
    const Mat4* local_to_world;
    float distance = 0;  ///< From the eye (m).
    int sorting_order = 0;
    int draw_order = 0;     ///< Set by `Add`.
    bool mirrored = false;  ///< Set by `Add`.
  };

  enum class Order {
    kNearFirst,  ///< So that hidden pixels are never shaded.
    kFarFirst,   ///< For blending.
  };

  explicit DrawQueue(Order order) : order_(order) {}

  void Add(Item item);
  bool IsEmpty() const { return items_.empty(); }
  /// Draws everything and empties the queue.
  void Flush(gl::Drawer& drawer, Vec3 eye);

 private:
  /// Neighbouring items that make one draw.
  using Batch = std::span<const Item>;

  void Sort();
  void FormBatches();

  Order order_;
  std::vector<Item> items_;
  std::vector<Batch> batches_;
  std::vector<gl::Instance> instances_;
};

}  // namespace kestro
