/*
 * Sets up canvases and lists them from creation to destruction, in the order of creation and
 * whether or not they are enabled.
 */
#include "engine/canvas/Canvas.h"

namespace kestro {
namespace {

std::vector<Ref<Canvas>> all_canvases;

}  // namespace

Canvas& Canvas::AddTo(SceneObject& object, Vec2 reference_size, int sort_order) {
  UiRect& rect = object.GetOrAdd<UiRect>();
  Canvas& canvas = object.Add<Canvas>();
  canvas.reference_size = reference_size;
  canvas.sort_order = sort_order;
  rect.Stretch();
  return canvas;
}

bool Canvas::IsOutermost() const {
  const Ref<SceneObject> parent = Object().Parent();
  // The search starts at the parent, so the canvas does not find itself.
  return !parent || !parent->GetAbove<Canvas>();
}

// Creating or destroying a canvas can invalidate this view.
std::span<const Ref<Canvas>> Canvas::All() { return all_canvases; }

void Canvas::WhenCreated() { all_canvases.push_back(this); }

void Canvas::WhenDestroyed() { std::erase(all_canvases, this); }

}  // namespace kestro
