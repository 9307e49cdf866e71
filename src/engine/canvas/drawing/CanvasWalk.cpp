/*
 * Walks the scene's canvas trees, either to lay them out or to paint them. Painting first gathers
 * the canvases that are sorted on their own, each with the opacity and space it inherits, and then
 * paints them layer by layer. Within a layer the context is passed down by value, so what an
 * object adds reaches its descendants and not its siblings.
 */
#include "engine/canvas/drawing/CanvasWalk.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"

namespace kestro {

void CanvasWalk::LayOutAll() {
  for (const Canvas* canvas : Canvas::All()) {
    // Nested canvases are reached through the tree of their outermost one.
    if (canvas && canvas->Object().IsActiveInScene() && canvas->IsOutermost()) LayOut(canvas->Object());
  }
}

void CanvasWalk::LayOut(const SceneObject& object) {
  if (const UiRect* rect = object.Get<UiRect>()) rect->LayOut();
  for (const SceneObject* child : object.Children()) {
    if (child->IsActive()) LayOut(*child);
  }
}

void CanvasWalk::PaintAll(Painter& painter) {
  // The world's canvases lie under the screen's; equals stay in the order of their creation.
  const auto order = [](const Layer& layer) { return std::pair(!layer.context.in_world, layer.canvas->sort_order); };
  layers_.clear();
  for (const Canvas* canvas : Canvas::All()) {
    // A nested canvas without its own sorting is painted as part of the layer around it.
    if (!canvas || !canvas->IsActiveAndEnabled() || !(canvas->override_sorting || canvas->IsOutermost())) continue;
    if (const auto context = InheritedContext(*canvas)) {
      const Layer layer{canvas, *context};
      // Inserting behind equals keeps them in order: a new 0 among 0 and 1 lands between them.
      layers_.insert(std::ranges::upper_bound(layers_, order(layer), {}, order), layer);
    }
  }
  for (const Layer& layer : layers_) Paint(painter, layer.canvas->Object(), layer.context, *layer.canvas);
}

std::optional<Painter::Context> CanvasWalk::InheritedContext(const Canvas& canvas) {
  Painter::Context context{.in_world = canvas.space == Canvas::Space::kWorld};
  for (const SceneObject* object = canvas.Object().Parent(); object; object = object->Parent()) {
    if (const UiOpacity* opacity = object->Get<UiOpacity>(); opacity && opacity->IsEnabled()) {
      context.opacity *= Clamp01(opacity->alpha);
    }
    if (const Canvas* outer = object->Get<Canvas>()) {
      if (!outer->IsEnabled()) return std::nullopt;
      // The walk goes upwards, so the outermost canvas has the last word on the space. Clips are
      // not gathered, so those above do not cut a separately sorted canvas.
      context.in_world = outer->space == Canvas::Space::kWorld;
    }
  }
  return context;
}

void CanvasWalk::Paint(Painter& painter, const SceneObject& object, Painter::Context context, const Canvas& layer) {
  if (const UiRect* rect = object.Get<UiRect>()) {
    const UiRect::Companions& parts = rect->FindCompanions();
    // A canvas with its own sorting has a layer already and would be painted twice. The layer's
    // own canvas must pass, or nothing of it would show.
    if (parts.canvas && parts.canvas != &layer && (!parts.canvas->IsEnabled() || parts.canvas->override_sorting))
      return;
    if (parts.opacity && parts.opacity->IsEnabled()) context.opacity *= Clamp01(parts.opacity->alpha);
    // Opacities only multiply on the way down, so nothing below could show either.
    if (!(context.opacity > 0)) return;

    rect->LayOut();
    const Rect area = rect->LaidOutRect();
    // Set before the graphic is painted, so the clip cuts the object's own graphic as well as its
    // children.
    if (parts.clip && parts.clip->IsEnabled()) context.clip = Painter::Narrowed(context, object.LocalToWorld(), area);
    if (parts.graphic && parts.graphic->IsEnabled() && painter.Begin(object.LocalToWorld(), context)) {
      parts.graphic->Paint(painter, area);
    }
  }
  for (const SceneObject* child : object.Children()) {
    if (child->IsActive()) Paint(painter, *child, context, layer);
  }
}

}  // namespace kestro
