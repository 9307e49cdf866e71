/*
 * Holds each animator's parameters and layer players and turns them into bone transforms. An
 * update first moves the blend values towards the set ones, then has each layer take transitions,
 * play and take transitions again, and last blends the layers into one pose. Hooks run in the
 * middle of this and may disable the animator or deactivate its object, so the update keeps
 * checking for an interruption and puts off a restart until the layers are no longer in use.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/LayerPlayer.h"
#include "engine/animation/Roster.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Timing.h"

namespace kestro {
namespace {

Roster<Animator> enabled_animators;

int IndexByName(const auto& items, AnimatorKey name) {
  const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.name == name; });
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

/// Always enabled, so that it notices the object's deactivation also while the animator is disabled.
class Animator::Resetter : public Component {
 public:
  void WhenDisabled() override {
    if (const Ref<Animator> animator = Object().Get<Animator>()) animator->Restart();
  }
};

Animator::Animator(std::shared_ptr<const AnimatorGraph> graph)
    : graph_(graph ? std::move(graph) : std::make_shared<AnimatorGraph>()),
      values_(graph_->parameters.size()),
      blend_values_(values_),
      stagger_(NextStagger()) {
  for (const AnimatorGraph::Layer& layer : graph_->layers) layers_.emplace_back(layer);
}

// A copy shares the graph but none of the progress: its parameters are 0, its layers are new and
// it gets a stagger of its own.
Animator::Animator(const Animator& original)
    : Component(original),
      apply_root_motion(original.apply_root_motion),
      culling(original.culling),
      graph_(original.graph_),
      values_(graph_->parameters.size()),
      blend_values_(values_),
      stagger_(NextStagger()) {
  for (const AnimatorGraph::Layer& layer : graph_->layers) layers_.emplace_back(layer);
}

Animator::~Animator() = default;

float Animator::NextStagger() {
  // Steps of the golden ratio spread any number of animators evenly round the loop, and the same ones alike each run.
  static double last = 0;
  // The first three results are about 0.618, 0.236 and 0.854.
  last = std::fmod(last + 0.6180339887498949, 1.0);
  return static_cast<float>(last);
}

float Animator::GetFloat(AnimatorKey name) const {
  const int index = IndexByName(graph_->parameters, name);
  return index < 0 ? 0 : values_[index];
}

void Animator::SetFloat(AnimatorKey name, float value) {
  const int index = IndexByName(graph_->parameters, name);
  // A stored NaN would equal nothing, itself included, so conditions on it could not work.
  if (index >= 0) values_[index] = std::isfinite(value) ? value : 0;
}

int Animator::LayerIndex(AnimatorKey name) const { return IndexByName(graph_->layers, name); }

const LayerPlayer* Animator::FindLayer(int layer) const {
  return layer >= 0 && layer < std::ssize(layers_) ? &layers_[layer] : nullptr;
}

float Animator::LayerWeight(int layer) const {
  if (!FindLayer(layer)) return 0;
  // The first layer is written in full whatever weight was set on it, so it reports 1.
  return layer == 0 ? 1 : layers_[layer].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (FindLayer(layer)) layers_[layer].weight = Clamp01(weight);
}

StateInfo Animator::CurrentState(int layer) const { return FindLayer(layer) ? layers_[layer].Current() : StateInfo{}; }

StateInfo Animator::NextState(int layer) const { return FindLayer(layer) ? layers_[layer].Next() : StateInfo{}; }

Ref<SceneObject> Animator::Bone(HumanBone bone) const {
  // An empty entry is searched for again at each call, which is why this also works before
  // `WhenCreated` has filled the cache.
  if (!bones_[bone]) bones_[bone] = Object().FindDescendant(kHumanBones[bone].name);
  return bones_[bone];
}

std::vector<StateHook*> Animator::AllHooks() const {
  std::vector<StateHook*> hooks;
  for (const LayerPlayer& layer : layers_) layer.AppendHooks(hooks);
  return hooks;
}

void Animator::WhenCreated() {
  // `WriteBones` reads the cache without searching, so it must be filled here.
  for (int bone = 0; bone < kHumanBoneCount; ++bone) Bone(static_cast<HumanBone>(bone));
  renderers_ = Object().GetAllBelow<MeshRenderer>(Inactive::kInclude);
  Object().GetOrAdd<Resetter>();
}

void Animator::WhenEnabled() { enabled_animators.Join(*this); }

void Animator::WhenDisabled() { enabled_animators.Leave(*this); }

void Animator::Restart() {
  std::ranges::fill(values_, 0);
  std::ranges::fill(blend_values_, 0);
  needs_restart_ = true;
  // During an update a hook may be running from inside a layer's loop over its playing states, and
  // clearing them would pull them from under it. The flag stops the update instead, and `Advance`
  // then restarts the layers.
  if (!updating_) RestartLayers();
}

void Animator::RestartLayers() {
  for (LayerPlayer& layer : layers_) layer.Restart();
  needs_restart_ = false;
}

void Animator::UpdateAll() {
  const float seconds = timing::FrameTime();
  enabled_animators.ForEach([&](Animator& animator) { animator.Advance(seconds); });
}

void Animator::Advance(float seconds) {
  if (updating_ || layers_.empty() || !IsActiveAndEnabled()) return;
  updating_ = true;
  FollowParameters(seconds);
  PlayLayers(seconds);
  updating_ = false;

  if (IsInterrupted()) {
    // Merely disabling the animator does not set the flag, so its states stay where they stopped.
    if (needs_restart_) RestartLayers();
    return;
  }
  was_culled_ = culling == AnimatorCulling::kPoseWhenSeen && !IsSeen();
  if (!was_culled_) WriteBones();
}

void Animator::FollowParameters(float seconds) {
  for (size_t i = 0; i < values_.size(); ++i) {
    const float follow_time = graph_->parameters[i].follow_time;
    // With a follow time of 0.2 s, a frame of 0.02 s moves the blend value by at most 0.1.
    blend_values_[i] = follow_time > 0 ? MoveTowards(blend_values_[i], values_[i], seconds / follow_time) : values_[i];
  }
}

void Animator::PlayLayers(float seconds) {
  for (LayerPlayer& layer : layers_) {
    if (IsInterrupted()) return;
    layer.TakeTransitions(*this);
    const Vec3 travel = layer.Play(*this, seconds);
    if (IsInterrupted()) return;
    if (apply_root_motion && &layer == &layers_.front() && travel.LengthSquared() > 0) {
      SceneObject& object = Object();
      // The travel is in the object's own frame, so it is scaled and turned before it is added to
      // the position in the parent's frame.
      object.SetLocalPosition(object.LocalPosition() + object.LocalRotation() * Scale(travel, object.LocalScale()));
    }
    // What the hooks have just set shows in this frame's pose already.
    layer.TakeTransitions(*this);
  }
}

bool Animator::IsSeen() const {
  // With no renderer to ask, `any_of` would give false and the body would never be posed.
  if (headless || timing::PictureCount() == 0 || renderers_.empty()) return true;
  return std::ranges::any_of(renderers_, [](const auto& renderer) { return renderer && renderer->WasVisible(); });
}

void Animator::WriteBones() {
  static const Pose kRest;
  // `Advance` has returned already if there are no layers, so `front` is valid.
  Pose pose = layers_.front().Evaluate(blend_values_, kRest);
  for (const LayerPlayer& layer : std::span(layers_).subspan(1)) {
    // Each layer is evaluated over the pose so far, so a state without clips leaves that pose as
    // it is.
    if (layer.weight > 0) pose.BlendTowards(layer.Evaluate(blend_values_, pose), layer.weight, layer.Layer().mask);
  }
  // Only the hips are given a position. The other bones keep their offsets from their parents, and
  // with them the lengths of the limbs.
  if (SceneObject* hips = bones_[HumanBone::kHips]) hips->SetLocalPosition(pose.hips);
  for (int bone = 0; bone < kHumanBoneCount; ++bone) {
    if (SceneObject* object = bones_[bone]) object->SetLocalRotation(pose.rotations[bone]);
  }
}

}  // namespace kestro
