#pragma once

#include <memory>
#include <vector>

#include "engine/animation/HumanBone.h"
#include "engine/animation/StateHook.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

class LayerPlayer;
class MeshRenderer;
struct AnimatorGraph;

/// Whether an animator poses a body that no camera sees. States, hooks and root motion always run.
enum class AnimatorCulling { kAlwaysPose, kPoseWhenSeen };

/// Plays an `AnimatorGraph` on the skeleton below its object. Disabling it freezes the states and releases the
/// bones; deactivating the object puts states and parameters back to their start, without calling a hook.
class Animator : public Component {
 public:
  bool apply_root_motion = false;  ///< The clips' travel moves this object.
  AnimatorCulling culling = AnimatorCulling::kAlwaysPose;

  /// The bones are the objects below with the names of `kHumanBones`.
  explicit Animator(std::shared_ptr<const AnimatorGraph> graph = nullptr);
  Animator(const Animator& original);
  ~Animator() override;

  // A name that the graph lacks reads as 0 and cannot be set.
  float GetFloat(AnimatorKey name) const;
  int GetInt(AnimatorKey name) const { return ToInt(GetFloat(name)); }
  bool GetBool(AnimatorKey name) const { return GetFloat(name) != 0; }
  void SetFloat(AnimatorKey name, float value);
  void SetInt(AnimatorKey name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(AnimatorKey name, bool value) { SetFloat(name, value ? 1 : 0); }

  /// -1 for an unknown name; such a layer has no weight and no state.
  int LayerIndex(AnimatorKey name) const;
  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);
  /// During a fade, the state being left.
  StateInfo CurrentState(int layer = 0) const;
  /// The state being faded into, if any.
  StateInfo NextState(int layer = 0) const;

  /// Nothing when the skeleton lacks the bone. Works in templates too.
  Ref<SceneObject> Bone(HumanBone bone) const;
  /// This animator's hooks of one class, from all states.
  template <class Hook>
  std::vector<Hook*> Hooks() const {
    std::vector<Hook*> found;
    for (StateHook* hook : AllHooks()) {
      if (auto* match = dynamic_cast<Hook*>(hook)) found.push_back(match);
    }
    return found;
  }

  /// One update by hand, which first takes the transitions that are due and then plays for `seconds`.
  /// Does nothing unless the animator is active and enabled, or from inside one of its own hooks.
  void Advance(float seconds);
  /// Whether the last update left the bones alone because nobody saw them.
  bool WasCulled() const { return was_culled_; }

  /// Updates every enabled animator by the frame's time.
  static void UpdateAll();
  /// Set where nothing is ever drawn: then everyone counts as seen, because the rules still need the bones.
  static inline bool headless = false;

  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  friend class LayerPlayer;

  class Resetter;

  /// A hook has disabled the animator or deactivated its object: the update must stop.
  bool IsInterrupted() const { return needs_restart_ || !IsEnabled(); }
  void PlayLayers(float seconds);
  void FollowParameters(float seconds);
  void Restart();
  void RestartLayers();
  bool IsSeen() const;
  void WriteBones();
  const LayerPlayer* FindLayer(int layer) const;
  std::vector<StateHook*> AllHooks() const;

  std::shared_ptr<const AnimatorGraph> graph_;
  std::vector<float> values_;        ///< Of the graph's parameters.
  std::vector<float> blend_values_;  ///< The same, as blends see them.
  std::vector<LayerPlayer> layers_;
  mutable PerBone<Ref<SceneObject>> bones_;
  std::vector<Ref<MeshRenderer>> renderers_;
  bool updating_ = false;
  bool needs_restart_ = false;  ///< The object was deactivated by one of the hooks.
  bool was_culled_ = false;
  /// Where this animator enters staggered loops (normalised), so that those who start together are not in step.
  float stagger_;

  static float NextStagger();
};

}  // namespace kestro
