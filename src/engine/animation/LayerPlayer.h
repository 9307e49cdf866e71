#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimatorGraph.h"

namespace kestro {

/// One animator's progress through one layer of its graph.
class LayerPlayer {
 public:
  float weight = 0;

  explicit LayerPlayer(const AnimatorGraph::Layer& layer);

  /// Forgets everything; the next `TakeTransitions` enters the first state.
  void Restart();
  void TakeTransitions(Animator& animator);
  /// Moves the states on, tells hooks and event receivers, and returns the root's travel in the animator's frame.
  Vec3 Play(Animator& animator, float seconds);
  /// The layer's own pose, with `below` in place of any state that plays nothing.
  Pose Evaluate(const std::vector<float>& parameters, const Pose& below) const;

  const AnimatorGraph::Layer& Layer() const { return *layer_; }
  StateInfo Current() const;
  StateInfo Next() const;
  void AppendHooks(std::vector<StateHook*>& hooks) const;

 private:
  /// A state that still shows in the pose.
  struct Playing {
    AnimatorGraph::StateId state = 0;
    double time = 0;  ///< Normalised.
    float fade = 0;   ///< The length of its fade in (s).
    float share = 1;  ///< How far it has faded in over the older ones.
    bool mirrored = false;
    bool left = false;  ///< Its hooks have been told that it is over.
  };
  using Notice = void (StateHook::*)(Animator&, const StateInfo&);

  const AnimatorGraph::Transition* DueTransition(const std::vector<float>& parameters) const;
  void Enter(Animator& animator, AnimatorGraph::StateId state, float fade);
  /// Tells the hooks of all but the newest `kept` states that they are over.
  void LeaveOlder(Animator& animator, size_t kept);
  Vec3 PlayState(Animator& animator, Playing& playing, float seconds);
  void Notify(Animator& animator, const Playing& playing, Notice notice);
  Pose EvaluateState(const Playing& playing, const std::vector<float>& parameters, const Pose& below) const;
  StateInfo InfoOf(const Playing& playing) const;
  bool IsFading() const { return playing_.size() > 1 && !playing_[playing_.size() - 2].left; }

  const AnimatorGraph::Layer* layer_;
  std::vector<Playing> playing_;                                ///< Oldest first.
  std::vector<std::vector<std::unique_ptr<StateHook>>> hooks_;  ///< By state.
};

}  // namespace kestro
