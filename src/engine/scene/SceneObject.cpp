/*
 * A scene object is a node with a local pose, an activity state and components, linked to a parent
 * or listed as a root in the ObjectStore. Changes of state spread down the tree: MarkMoved makes
 * world poses stale until they are next read, and SpreadActivity sets the flags of a tree before
 * any component is reconciled. Cloning reserves handles for the whole tree, copies it branch by
 * branch, links it and only then activates it, so callbacks meet a finished copy.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/platform/DenseHeap.h"
#include "engine/scene/ObjectStore.h"

namespace kestro {
SceneObject::SceneObject(std::string name, bool is_template) : is_template_(is_template), name_(std::move(name)) {}

// Copies the object's own values only. CopyBranch adds the components and children and makes the
// links.
SceneObject::SceneObject(const SceneObject& original)
    : Entity(original),
      local_position_(original.local_position_),
      local_rotation_(original.local_rotation_),
      local_scale_(original.local_scale_),
      active_(original.active_),
      layer_(original.layer_),
      name_(original.name_) {}

SceneObject::~SceneObject() {
  while (!components_.empty()) components_.pop_back();  // While the rest of the object is still whole.
}

SceneObject& SceneObject::Create(std::string name) {
  SceneObject& object = ObjectStore::Get().Create(std::move(name), false);
  object.Link(nullptr);
  // Set directly, as a new object has neither components nor children that would need to hear of
  // it.
  object.active_in_scene_ = true;
  return object;
}

SceneObject& SceneObject::CreateTemplate(std::string name) {
  SceneObject& object = ObjectStore::Get().Create(std::move(name), true);
  object.Link(nullptr);
  return object;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const ComponentClass& component_class) {
  // Refers to the component and not to its unique_ptr, so it stays good if a callback attaches
  // more and components_ reallocates.
  Component& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  added.class_ = &component_class;
  added.Reconcile();
  return added;
}

// ---- Copying and destruction

Ref<SceneObject> SceneObject::Clone(SceneObject* parent) const {
  const Ref<SceneObject> copy = CopyTree(parent);
  // The TreeCopy ended with CopyTree, so callbacks run from here may clone trees themselves. One
  // of them may also destroy this copy, and the returned reference is then dead.
  copy->RefreshActivity();
  return copy;
}

Ref<SceneObject> SceneObject::Clone(Vec3 position, Quat rotation, SceneObject* parent) const {
  const Ref<SceneObject> copy = CopyTree(parent);
  // Placed before activation, so that callbacks find the object at its final pose.
  copy->SetPose(position, rotation);
  copy->RefreshActivity();
  return copy;
}

SceneObject& SceneObject::CopyTree(SceneObject* parent) const {
  const dense::Scope dense;
  detail::TreeCopy tree_copy;
  // Reserving the whole tree before copying any of it lets a reference in the first object lead to
  // the copy of the last one, which does not exist yet. References out of the tree keep their
  // targets.
  Visit(Inactive::kInclude, [&](const SceneObject& object) {
    tree_copy.Reserve(object);
    for (const auto& component : object.components_) tree_copy.Reserve(*component);
  });
  // Without a parent the copy is live even if the original is a template; below a template it
  // becomes one.
  SceneObject& copy = CopyBranch(nullptr, parent && parent->is_template_);
  copy.name_ += "(Clone)";
  copy.Link(parent);  // Last, since the parent may lie in the tree that is being copied.
  return copy;
}

SceneObject& SceneObject::CopyBranch(SceneObject* parent, bool as_template) const {
  SceneObject& copy = ObjectStore::Get().CreateCopy(*this);
  copy.is_template_ = as_template;
  // The top of the copy is left unlinked for CopyTree to link at the end.
  if (parent) copy.Link(parent);
  copy.components_.reserve(components_.size());
  for (const auto& component : components_) copy.Attach(component->class_->copy(*component), *component->class_);
  for (const SceneObject* child : children_) child->CopyBranch(&copy, as_template);
  return copy;
}

void SceneObject::Destroy() { ObjectStore::Get().DestroyLater(*this); }

void SceneObject::DestroyNow() { ObjectStore::Get().DestroyNow(*this); }

// The scene id counts on roots alone, so this keeps the whole tree that the object belongs to.
void SceneObject::KeepAcrossScenes() { Root().scene_id_ = ObjectStore::kNoScene; }

// ---- Activity

void SceneObject::SetActive(bool active) {
  if (active != std::exchange(active_, active)) RefreshActivity();
}

void SceneObject::RefreshActivity() {
  const dense::Scope dense;
  // References, because one component's callback may destroy another that is still waiting its
  // turn.
  std::vector<Ref<Component>> affected;
  SpreadActivity(affected);
  for (Component* component : affected) {
    if (component) component->Reconcile();
  }
}

void SceneObject::SpreadActivity(std::vector<Ref<Component>>& affected) {
  const bool active = active_ && !dying_ && !is_template_ && (!parent_ || parent_->active_in_scene_);
  // An unchanged object cannot change those below it, so the walk stops here. Setting a child
  // active below an inactive parent, for instance, compares false with false and affects nothing.
  if (active == std::exchange(active_in_scene_, active)) return;
  for (const auto& component : components_) {
    affected.push_back(*component);
    // Routines stop at once, before any callback runs.
    if (!active) component->StopAllRoutines();
  }
  for (SceneObject* child : children_) child->SpreadActivity(affected);
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw std::out_of_range(Format("There is no layer {}", layer));
  if (layer != std::exchange(layer_, static_cast<uint8_t>(layer))) TellWatchers(&Component::WhenLayerChanged);
}

void SceneObject::TellWatchers(void (Component::*callback)()) {
  // Indexed, with the bounds read anew at each step, because a callback may have the lists
  // rebuilt. The first null ends the array, so RefreshWatchers fills it without gaps.
  for (size_t i = 0; i < watchers_.size() && watchers_[i]; ++i) (watchers_[i]->*callback)();
  for (size_t i = 0; i < more_watchers_.size(); ++i) (more_watchers_[i]->*callback)();
}

void SceneObject::RefreshWatchers() {
  watchers_.fill(nullptr);
  more_watchers_.clear();
  size_t count = 0;
  for (const auto& component : components_) {
    if (!component->watching_) continue;
    if (count < watchers_.size()) {
      watchers_[count++] = component.get();
    } else {
      more_watchers_.push_back(component.get());
    }
  }
}

// ---- Hierarchy

SceneObject& SceneObject::AddChild(std::string name, Vec3 local_position, Quat local_rotation) {
  SceneObject& child = ObjectStore::Get().Create(std::move(name), is_template_);
  child.Link(this);
  child.SetLocalPose(local_position, local_rotation);
  child.layer_ = layer_;
  // Taken over directly, as the child has no components to reconcile yet.
  child.active_in_scene_ = active_in_scene_;
  return child;
}

// Sets the links only. The caller must have unlinked the object, and sees to the stale world pose,
// the template flag and the activity.
void SceneObject::Link(SceneObject* parent) {
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
  } else {
    ObjectStore::Get().AddRoot(*this);
  }
}

void SceneObject::Unlink() {
  if (!parent_) return ObjectStore::Get().RemoveRoot(*this);
  std::vector<SceneObject*>& siblings = std::exchange(parent_, nullptr)->children_;
  siblings.erase(std::ranges::find(siblings, this));
}

SceneObject& SceneObject::Root() { return parent_ ? parent_->Root() : *this; }

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  if (parent == parent_ || dying_) return;
  // IsWithin counts the object itself, so this also refuses an object as its own parent.
  if (parent && parent->IsWithin(*this)) throw std::invalid_argument(Format("\"{}\" cannot hang below itself", name_));
  // Read before relinking, since world values are computed through the parent.
  const Vec3 position = Position(), scale = WorldScale();
  const Quat rotation = Rotation();
  // The old root's scene id is taken along while the object still hangs below it, so an object
  // that becomes a root stays in its scene.
  scene_id_ = Root().scene_id_;
  Unlink();
  Link(parent);
  MarkMoved();
  if (keep == Keep::kWorldPose) {
    SetPose(position, rotation);
    // At a local scale of one, WorldScale gives what the new parents contribute. With a former
    // world scale of 6 below a parent of scale 2, it reads 2 and the local scale becomes 3.
    SetLocalScale(Vec3::kOne);
    SetLocalScale(Unscale(scale, WorldScale()));
  }
  const bool is_template = parent ? parent->is_template_ : is_template_;
  Visit(Inactive::kInclude, [&](SceneObject& object) {
    object.is_template_ = is_template;
    object.TellWatchers(&Component::WhenReparented);
  });
  // Comes after the template flags, on which activity depends.
  RefreshActivity();
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (SceneObject* child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == path.npos) return child;
    // If this branch lacks the rest of the path, the search goes on with the next sibling of the
    // same name.
    if (Ref<SceneObject> found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
  for (SceneObject* child : children_) {
    if (child->name_ == name) return child;
    // Depth first: what lies below an earlier child is found before a later child.
    if (Ref<SceneObject> found = child->FindDescendant(name)) return found;
  }
  return {};
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
  return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  std::vector<SceneObject*>& siblings = parent_->children_;
  const int last = parent_->ChildCount() - 1, from = SiblingIndex();
  // A negative index means last, and one too large is cut back to last. The index is the final
  // place: moving A to 2 in A B C D first leaves B C D, then gives B C A D.
  const int to = index < 0 ? last : std::min(index, last);
  if (to == from) return;
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, this);
  Visit(Inactive::kInclude, [](SceneObject& object) { object.TellWatchers(&Component::WhenReparented); });
}

// ---- Transform

void SceneObject::MarkMoved(MoveCarrier* carrier) {
  // Relies on everything below a stale object being stale too, so a second move before the pose is
  // read costs nothing and tells no watcher again.
  if (std::exchange(world_stale_, true)) return;
  if (!carrier) {
    TellWatchers(&Component::WhenMoved);
  } else {
    // Only the pointers are compared, so a carried watcher is not even read.
    const auto tell = [&](Component* watcher) {
      const auto found = std::ranges::find(carrier->carried, watcher);
      if (found == carrier->carried.end()) return watcher->WhenMoved();
      // A carried watcher gets no WhenMoved; the carrier is given its index instead.
      carrier->Follow(static_cast<int>(found - carrier->carried.begin()));
    };
    for (size_t i = 0; i < watchers_.size() && watchers_[i]; ++i) tell(watchers_[i]);
    for (size_t i = 0; i < more_watchers_.size(); ++i) tell(more_watchers_[i]);
  }
  for (SceneObject* child : children_) child->MarkMoved(carrier);
}

void SceneObject::RefreshWorld() const {
  local_to_world_ = Mat4::Compose(local_position_, local_rotation_, local_scale_);
  world_rotation_ = local_rotation_;
  if (parent_) {
    // LocalToWorld must come first: it brings a stale parent up to date, and the next line reads
    // the parent's rotation directly.
    local_to_world_ = parent_->LocalToWorld() * local_to_world_;
    world_rotation_ = parent_->world_rotation_ * local_rotation_;
  }
  world_stale_ = false;
}

void SceneObject::SetLocalPosition(Vec3 position) {
  local_position_ = position;
  MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) { SetLocalPose(local_position_, rotation); }

void SceneObject::SetLocalScale(Vec3 scale) {
  local_scale_ = scale;
  MarkMoved();
}

void SceneObject::SetLocalPose(Vec3 position, Quat rotation) {
  local_position_ = position;
  local_rotation_ = rotation.Normalized();
  MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position); }

void SceneObject::SetRotation(Quat rotation) {
  // World rotation is the parent's times the local one, so the parent's inverse goes on the left.
  SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * rotation : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
  if (!parent_) return SetLocalPose(position, rotation);
  SetLocalPose(parent_->PointToLocal(position), parent_->Rotation().Inverse() * rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation, MoveCarrier& carrier) {
  local_position_ = parent_ ? parent_->PointToLocal(position) : position;
  local_rotation_ = (parent_ ? parent_->Rotation().Inverse() * rotation : rotation).Normalized();
  // SetLocalPose would mark the move without the carrier, hence the separate steps here.
  MarkMoved(&carrier);
}

Vec3 SceneObject::WorldScale() const {
  if (!parent_) return local_scale_;
  // LocalToWorld also refreshes world_rotation_, which is read right after it. Projecting on the
  // rotated axes keeps the sign of a mirrored scale: a column (-2, 0, 0) on the axis (1, 0, 0)
  // gives -2, where its length would give 2.
  const Mat4 &world = LocalToWorld(), axes = Mat4::Compose({}, world_rotation_);
  return {Dot(world.columns[0], axes.columns[0]), Dot(world.columns[1], axes.columns[1]),
          Dot(world.columns[2], axes.columns[2])};
}

Vec3 SceneObject::PointToLocal(Vec3 world) const {
  // Goes up to the root and undoes position, rotation and scale at each level on the way back. It
  // reads local values only, so a stale matrix does no harm. For an unrotated root at x = 10 with
  // scale 2, world x = 16 becomes 3.
  const Vec3 in_parent = parent_ ? parent_->PointToLocal(world) : world;
  return Unscale(local_rotation_.Inverse() * (in_parent - local_position_), local_scale_);
}

}  // namespace kestro
