#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace kestro {

/// Owns every scene object, lists the roots, and carries out destruction. What is destroyed loses its references at
/// once but keeps its memory until the frame's end, so a callback may destroy its own object and return safely.
class ObjectStore {
 public:
  /// The scene id of roots that outlive every scene.
  static constexpr int kNoScene = -1;

  static ObjectStore& Get();

  SceneObject& Create(std::string name, bool is_template);
  SceneObject& CreateCopy(const SceneObject& original);
  int Count() const { return count_; }

  void AddRoot(SceneObject& object);
  void RemoveRoot(SceneObject& object);
  std::vector<Ref<SceneObject>> Roots(bool templates) const;
  static int SceneOf(const SceneObject& root) { return root.scene_id_; }
  /// Makes the children of a template roots of a scene: all are active before the first callback runs.
  void EnterScene(SceneObject& holder, int scene_id);

  void DestroyLater(Entity& entity);
  void DestroyNow(SceneObject& object);
  void DestroyNow(Component& component);
  /// Destroys what is due, and frees it.
  void EndFrame();

  int current_scene = 0;  ///< Which scene a new root joins.

 private:
  SceneObject& Adopt(std::unique_ptr<SceneObject> object);
  void Bury(SceneObject& object);

  std::vector<std::unique_ptr<SceneObject>> by_slot_;
  std::vector<SceneObject*> roots_;  ///< Oldest first, with holes.
  size_t root_holes_ = 0;
  std::vector<Ref<Entity>> doomed_;
  std::vector<std::unique_ptr<Entity>> graveyard_;
  int count_ = 0;
};

}  // namespace kestro
