/*
 * Scene objects are owned by a table indexed by the slot of their handle, beside a list of the
 * roots. Destruction has two stages: DestroyNow retires the components, unlinks the object and
 * buries its tree, which ends the references but keeps the memory, and EndFrame later frees the
 * graveyard. DestroyLater merely queues a reference that EndFrame passes to DestroyNow.
 */
#include "engine/scene/ObjectStore.h"

#include <algorithm>

#include "engine/scene/Scheduler.h"

namespace kestro {

ObjectStore& ObjectStore::Get() {
  static ObjectStore* const store = std::make_unique<ObjectStore>().release();
  return *store;
}

SceneObject& ObjectStore::Create(std::string name, bool is_template) {
  return Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), is_template)));
}

SceneObject& ObjectStore::CreateCopy(const SceneObject& original) {
  return Adopt(std::unique_ptr<SceneObject>(new SceneObject(original)));
}

SceneObject& ObjectStore::Adopt(std::unique_ptr<SceneObject> object) {
  // Components draw their slots from the same entity table, so their entries here stay null.
  const size_t slot = object->GetHandle().slot;
  if (slot >= by_slot_.size()) by_slot_.resize(slot + 1);
  object->scene_id_ = current_scene;
  ++count_;
  return *(by_slot_[slot] = std::move(object));
}

void ObjectStore::AddRoot(SceneObject& object) {
  // Compacts once more than half the entries are holes: of ten, six holes do it and five do not.
  // The order survives, but each root must learn its new index.
  if (root_holes_ > roots_.size() / 2) {
    std::erase(roots_, nullptr);
    root_holes_ = 0;
    int index = 0;
    for (SceneObject* root : roots_) root->root_index_ = index++;
  }
  object.root_index_ = static_cast<int>(roots_.size());
  roots_.push_back(&object);
}

void ObjectStore::RemoveRoot(SceneObject& object) {
  if (object.root_index_ < 0) return;
  roots_[std::exchange(object.root_index_, -1)] = nullptr;
  ++root_holes_;
}

std::vector<Ref<SceneObject>> ObjectStore::Roots(bool templates) const {
  std::vector<Ref<SceneObject>> roots;
  for (SceneObject* root : roots_) {
    if (root && root->is_template_ == templates) roots.push_back(root);
  }
  return roots;
}

void ObjectStore::EnterScene(SceneObject& holder, int scene_id) {
  std::vector<Ref<Component>> arrivals;
  // Emptying children_ first keeps the new roots out of the holder's destruction below. The
  // template flag must go before SpreadActivity, which would otherwise count them as inactive.
  for (SceneObject* root : std::exchange(holder.children_, {})) {
    root->Link(nullptr);
    root->scene_id_ = scene_id;
    root->Visit(Inactive::kInclude, [](SceneObject& object) { object.is_template_ = false; });
    root->SpreadActivity(arrivals);
  }
  DestroyNow(holder);
  for (Component* component : arrivals) {
    if (component) component->Reconcile();
  }
}

void ObjectStore::DestroyLater(Entity& entity) { doomed_.emplace_back(&entity); }

void ObjectStore::DestroyNow(SceneObject& object) {
  const Ref<SceneObject> alive = object;
  if (!alive || std::exchange(object.dying_, true)) return;
  // With dying_ set, this turns the whole tree inactive before its components retire.
  object.RefreshActivity();
  for (const Ref<Component>& component : object.GetAllBelow<Component>(Inactive::kInclude)) {
    // An earlier callback may have carried this one's object out of the tree.
    if (component && component->Object().IsWithin(object)) component->Retire();
  }
  if (!alive) return;  // A callback destroyed an ancestor.
  object.Unlink();
  // Burying only moves ownership, so the walk can still read the children of an object already
  // buried.
  object.Visit(Inactive::kInclude, [&](SceneObject& part) { Bury(part); });
}

void ObjectStore::Bury(SceneObject& object) {
  object.dying_ = true;
  for (const auto& component : object.components_) component->Vacate();
  graveyard_.push_back(std::move(by_slot_[object.GetHandle().slot]));
  object.Vacate();
  --count_;
}

void ObjectStore::DestroyNow(Component& component) {
  if (component.dying_) return;
  component.Retire();
  if (!Ref(component)) return;  // Its last callback destroyed the whole object.
  auto& siblings = component.Object().components_;
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  graveyard_.push_back(std::move(*place));
  siblings.erase(place);
  component.Vacate();
}

void ObjectStore::EndFrame() {
  for (size_t i = 0; i < doomed_.size(); ++i) {  // Destruction may ask for more.
    // A copy, since doomed_ may reallocate as it grows. An entity queued twice is dead the second
    // time, and both casts then give null.
    const Ref<Entity> entity = doomed_[i];
    if (SceneObject* object = entity.As<SceneObject>()) DestroyNow(*object);
    if (Component* component = entity.As<Component>()) DestroyNow(*component);
  }
  doomed_.clear();
  Scheduler::Get().ReapRoutines();
  while (!graveyard_.empty()) std::exchange(graveyard_, {}).clear();
}

}  // namespace kestro
