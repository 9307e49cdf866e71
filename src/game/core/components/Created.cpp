/*
 * Gives run-time objects a tidy place in the scene tree: one named child per kind, each stored in
 * the holder component that the rest of the game reaches through `Created::me`.
 */
#include "game/core/components/Created.h"

#include "engine/scene/SceneObject.h"

namespace kestro {

Created& Created::AddTo(SceneObject& object) {
  // The constructor publishes `me` at once, so code that runs before the lines below finish finds
  // the parents still unset.
  Created& created = object.Add<Created>();
  created.Sleds = object.AddChild("Sleds");
  created.WeaponeItems = object.AddChild("WeaponeItems");
  created.Cars = object.AddChild("Cars");
  created.Humans = object.AddChild("Humans");
  created.Wires = object.AddChild("Wires");
  created.carDetached = object.AddChild("carDetached");
  created.inputControls = object.AddChild("inputControls");
  created.decals = object.AddChild("decals");
  created.decalsShots = object.AddChild("decalsShots");
  created.netObjects = object.AddChild("netObjects");
  created.link_resources = object.AddChild("link_resources");
  created.destructed = object.AddChild("destructed");
  created.DebugView = object.AddChild("DebugView");
  created.NetConnects = object.AddChild("NetConnects");
  return created;
}

}  // namespace kestro
