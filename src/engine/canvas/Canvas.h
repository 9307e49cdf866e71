#pragma once

#include "engine/canvas/UiRect.h"

namespace kestro {

/// Draws the graphics on and below its object in hierarchy order. Disabling it hides them without deactivating them.
///
/// A screen canvas with no canvas above it covers the screen, and its world units are pixels from the bottom left.
/// A canvas below another one is an ordinary rectangle of it, unless it has a reference size.
class Canvas : public Component {
 public:
  enum class Space { kScreen, kWorld };

  /// Adds a canvas to `object`, with a rectangle that stretches over its parent.
  static Canvas& AddTo(SceneObject& object, Vec2 reference_size = {}, int sort_order = 0);

  /// Of the outermost canvas only. World canvases are seen through the first running perspective camera, over the
  /// scene.
  Space space = Space::kScreen;
  /// When not zero, the canvas covers the screen or its parent, scaled so that a layout of this size just fits.
  Vec2 reference_size;
  /// Higher ones are drawn later. A nested canvas is drawn in its place in the hierarchy unless it overrides that.
  int sort_order = 0;
  bool override_sorting = false;

  UiRect& Rectangle() const { return Object().GetOrAdd<UiRect>(); }
  bool IsOutermost() const;
  /// The canvases that were created and still exist, oldest first.
  static std::span<const Ref<Canvas>> All();

  void WhenCreated() override;
  void WhenDestroyed() override;
};

/// Fades everything on and below its object.
class UiOpacity : public Component {
 public:
  float alpha = 1;
};

/// Cuts everything on and below its object to the object's rectangle.
class UiClip : public Component {};

}  // namespace kestro
