#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Mat4.h"
#include "engine/scene/Component.h"

namespace kestro {

/// Whether a search looks at objects that are switched off.
enum class Inactive { kSkip, kInclude };
/// What a change of parent keeps.
enum class Keep { kWorldPose, kLocalPose };

/// Keeps some of a tree's watchers up to date itself as it moves the tree. Those are not told of the move: instead
/// `Follow` is called with the watcher's index in `carried`, just when it would have been told.
class MoveCarrier {
 public:
  std::span<Component* const> carried;

  virtual void Follow(int index) = 0;

 protected:
  ~MoveCarrier() = default;
};

/// A node of the scene or of a template: a name, a transform, a layer, ordered children and components.
class SceneObject final : public Entity {
 public:
  /// An active root of the scene.
  static SceneObject& Create(std::string name);
  /// The root of a tree outside the scene, which never runs a callback.
  static SceneObject& CreateTemplate(std::string name);
  ~SceneObject() override;

  /// Copies the tree into the scene, or into the template that `parent` belongs to, with the same local pose.
  Ref<SceneObject> Clone(SceneObject* parent = nullptr) const;
  /// The copy has the given world pose before any of its callbacks runs.
  Ref<SceneObject> Clone(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;
  /// Destroys the tree at the end of the frame.
  void Destroy();
  void DestroyNow();
  /// Makes this root survive the loading of another scene.
  void KeepAcrossScenes();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// 0..31.
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  /// The object's own flag.
  bool IsActive() const { return active_; }
  /// The object and all its ancestors are active, and it is no template.
  bool IsActiveInScene() const { return active_in_scene_; }
  void SetActive(bool active);
  bool IsTemplate() const { return is_template_; }

  // ---- Hierarchy

  /// An active last child on this object's layer.
  SceneObject& AddChild(std::string name, Vec3 local_position = {}, Quat local_rotation = {});
  Ref<SceneObject> Parent() const { return parent_; }
  SceneObject& Root();
  /// Null makes the object a root.
  void SetParent(SceneObject* parent, Keep keep = Keep::kWorldPose);
  /// Valid until the children change.
  std::span<SceneObject* const> Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Throws for an index that names no child.
  SceneObject& Child(int index) const { return *children_.at(index); }
  /// By a name, or by names joined with "/"; inactive children are found too.
  Ref<SceneObject> FindChild(std::string_view path) const;
  /// The first object of this name anywhere below, depth first.
  Ref<SceneObject> FindDescendant(std::string_view name) const;
  /// Also true of the object itself.
  bool IsWithin(const SceneObject& ancestor) const;
  int SiblingIndex() const;
  /// Clamped; -1 makes the object the last child.
  void SetSiblingIndex(int index);

  // ---- Transform

  Vec3 LocalPosition() const { return local_position_; }
  Quat LocalRotation() const { return local_rotation_; }
  Vec3 LocalScale() const { return local_scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalPose(Vec3 position, Quat rotation);

  Vec3 Position() const { return LocalToWorld().Position(); }
  Quat Rotation() const {
    if (world_stale_) RefreshWorld();
    return world_rotation_;
  }
  /// The scale along the object's own axes, without any shear.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(Vec3 position, Quat rotation);
  /// Like `SetPose`, but `carrier` keeps its watchers below up to date.
  void SetPose(Vec3 position, Quat rotation, MoveCarrier& carrier);
  void LookAt(Vec3 point, Vec3 up = Vec3::kUp) { SetRotation(Quat::Looking(point - Position(), up)); }

  Vec3 Right() const { return Rotation() * Vec3::kRight; }
  Vec3 Up() const { return Rotation() * Vec3::kUp; }
  Vec3 Forward() const { return Rotation() * Vec3::kForward; }
  const Mat4& LocalToWorld() const {
    if (world_stale_) RefreshWorld();
    return local_to_world_;
  }
  Mat4 WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vec3 PointToWorld(Vec3 local) const { return LocalToWorld().TransformPoint(local); }
  Vec3 PointToLocal(Vec3 world) const;
  /// Directions are only rotated, never scaled.
  Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
  Vec3 DirectionToLocal(Vec3 world) const { return Rotation().Inverse() * world; }

  // ---- Components. `T` of a search is a class, a base class or an interface.

  /// On an object that is active in the scene, the component is created and enabled inside this call.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), detail::kClassOf<T>));
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  /// Valid until the components change.
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    AppendAll(found);
    return found;
  }
  /// On this object, else on the nearest ancestor that has one.
  template <class T>
  Ref<T> GetAbove(Inactive inactive = Inactive::kInclude) const {
    for (const SceneObject* object = this; object; object = object->parent_) {
      if (inactive == Inactive::kSkip && !object->active_in_scene_) continue;
      if (Ref<T> found = object->Get<T>()) return found;
    }
    return {};
  }
  /// On this object, else below it, depth first. Skipping goes by the descendants' own flags, so it works in
  /// templates and under an inactive root too.
  template <class T>
  Ref<T> GetBelow(Inactive inactive = Inactive::kSkip) const {
    Ref<T> found = Get<T>();
    for (const SceneObject* child : children_) {
      if (!found && (child->active_ || inactive == Inactive::kInclude)) found = child->GetBelow<T>(inactive);
    }
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllBelow(Inactive inactive = Inactive::kSkip) const {
    std::vector<Ref<T>> found;
    Visit(inactive, [&](const SceneObject& object) { object.AppendAll(found); });
    return found;
  }

  /// Calls `visitor` for this object and those below it, depth first. It must not change the hierarchy.
  void Visit(Inactive inactive, auto&& visitor) const {
    visitor(const_cast<SceneObject&>(*this));
    for (const SceneObject* child : children_) {
      if (child->active_ || inactive == Inactive::kInclude) child->Visit(inactive, visitor);
    }
  }

 private:
  friend class Component;
  friend class ObjectStore;

  SceneObject(std::string name, bool is_template);
  SceneObject(const SceneObject& original);

  template <class T>
  void AppendAll(std::vector<Ref<T>>& list) const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) list.push_back(found);
    }
  }
  Component& Attach(std::unique_ptr<Component> component, const ComponentClass& component_class);
  SceneObject& CopyTree(SceneObject* parent) const;
  SceneObject& CopyBranch(SceneObject* parent, bool as_template) const;
  void Link(SceneObject* parent);
  void Unlink();
  /// Brings `active_in_scene_` up to date in this tree, then runs the callbacks that follow from it.
  void RefreshActivity();
  void SpreadActivity(std::vector<Ref<Component>>& affected);
  void RefreshWorld() const;
  void MarkMoved(MoveCarrier* carrier = nullptr);
  void TellWatchers(void (Component::*callback)());
  void RefreshWatchers();

  Vec3 local_position_;
  Quat local_rotation_;
  Vec3 local_scale_ = Vec3::kOne;
  mutable Mat4 local_to_world_;
  mutable Quat world_rotation_;
  mutable bool world_stale_ = true;  ///< Then it is stale in every descendant too.
  bool active_ = true;
  bool active_in_scene_ = false;
  bool is_template_ = false;
  bool dying_ = false;
  uint8_t layer_ = 0;
  int root_index_ = -1;  ///< Place in the list of roots.
  int scene_id_ = 0;     ///< Of a root: the loaded scene that it goes with.
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  /// The components that watch the object, in their order: telling them reads no other component. The first ones are
  /// kept in the object itself, beside what a move reads anyway, so that a moving body's colliders cost no list.
  std::array<Component*, 2> watchers_{};
  std::vector<Component*> more_watchers_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string name_;
};

/// Copies the tree of a component's object, and gives the component's counterpart in the copy.
template <std::derived_from<Component> T>
Ref<T> CloneWithObject(const T& original, SceneObject* parent = nullptr) {
  return original.Object().Clone(parent)->template Get<T>();
}

}  // namespace kestro
