/*
 * Runs one layer's state machine as a list of playing states, oldest first. A fade adds a state at
 * the end, and when the newest has faded in fully, the older ones are removed. `TakeTransitions`
 * enters states, `Play` moves their times and shares on and calls hooks and event receivers, and
 * `Evaluate` blends the list into a pose. Conditions, speed and mirroring read the values as set,
 * while clip weights in an update come from the blend values.
 */
#include "engine/animation/LayerPlayer.h"

#include <algorithm>
#include <span>

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace kestro {
namespace {

/// Fades that interrupt each other pile up to this depth; then the oldest state is dropped.
constexpr size_t kMostStatesPlaying = 4;
/// Ends a circle of transitions whose conditions all hold.
constexpr int kMostTransitionsAtOnce = 4;

/// Valid until the next call.
std::span<const WeightedClip> ClipsOf(const Motion& motion, const std::vector<float>& parameters) {
  static std::vector<WeightedClip> clips;
  clips.clear();
  motion.Weigh(parameters, 1, clips);
  return clips;
}

/// Tells the events in (from, to], which are phases of one or two repetitions.
void RaiseEvents(const Animator& animator, const SampledClip& clip, float from, float to) {
  for (const AnimationClip::Event& event : clip.Events()) {
    // `from` is excluded, so an event at time 0 is moved just past it; otherwise a state that
    // starts at 0 would skip it.
    const float phase = Max(event.time / clip.Length(), kFloatEpsilon);
    // For a step from 0.9 to 1.2, an event at 0.1 counts as 1.1 and is told, while one at 0.5
    // counts as 1.5 and is not.
    if ((phase <= from ? phase + 1 : phase) > to) continue;
    for (const Ref<AnimationEventReceiver>& receiver : animator.Object().GetAll<AnimationEventReceiver>()) {
      if (receiver) Guarded(event.name, [&] { receiver->WhenAnimationEvent(event.name); });
    }
  }
}

}  // namespace

LayerPlayer::LayerPlayer(const AnimatorGraph::Layer& layer) : layer_(&layer), hooks_(layer.states.size()) {
  playing_.reserve(kMostStatesPlaying);
  for (size_t state = 0; state < layer.states.size(); ++state) {
    for (const AnimatorGraph::HookMaker& make : layer.states[state].hooks) hooks_[state].push_back(make());
  }
}

// Calls no hook and keeps the hook objects. The next `TakeTransitions` enters the first state
// again, but a later layer stays without effect until its weight is set anew.
void LayerPlayer::Restart() {
  playing_.clear();
  weight = 0;
}

void LayerPlayer::TakeTransitions(Animator& animator) {
  if (layer_->states.empty()) return;
  if (playing_.empty()) Enter(animator, 0, 0);
  for (int taken = 0; taken < kMostTransitionsAtOnce && !animator.IsInterrupted(); ++taken) {
    const AnimatorGraph::Transition* due = DueTransition(animator.values_);
    if (!due) return;
    Enter(animator, due->to, due->fade);
    // Such a transition may lead into the state just entered while its conditions still hold, so
    // going on could enter that state repeatedly in one call.
    if (due->may_restart) return;
  }
}

const AnimatorGraph::Transition* LayerPlayer::DueTransition(const std::vector<float>& parameters) const {
  const Playing& newest = playing_.back();
  for (const AnimatorGraph::Transition& transition : layer_->transitions) {
    const bool from_any = transition.from == AnimatorGraph::kAnyState;
    const bool leads_from_here =
        from_any ? transition.to != newest.state || transition.may_restart : transition.from == newest.state;
    // The time is not wrapped, so for a loop entered at 0 an `after` of 2.5 means halfway through
    // the third repetition.
    if (!leads_from_here || newest.time < transition.after) continue;
    if (std::ranges::all_of(transition.when, [&](const auto& condition) { return condition.Holds(parameters); })) {
      return &transition;
    }
  }
  return nullptr;
}

void LayerPlayer::Enter(Animator& animator, AnimatorGraph::StateId state, float fade) {
  const bool cut = fade <= 0;
  // A state's hooks cannot be in it twice over.
  const bool restarts = !playing_.empty() && playing_.back().state == state;
  // This comes before the new state is added. In a fade, the state being faded from is kept and
  // goes on getting steps; a cut or a restart leaves all states at once.
  LeaveOlder(animator, cut || restarts ? 0 : 1);
  if (cut) playing_.clear();
  if (playing_.size() == kMostStatesPlaying) playing_.erase(playing_.begin());

  const std::optional<ParameterId> mirror = layer_->states[state].mirror;
  playing_.push_back({.state = state,
                      .time = layer_->states[state].staggered ? animator.stagger_ : 0.0,
                      .fade = fade,
                      .share = cut ? 1.f : 0.f,
                      .mirrored = mirror && animator.values_[static_cast<size_t>(*mirror)] != 0});
  Notify(animator, playing_.back(), &StateHook::WhenStateEntered);
}

void LayerPlayer::LeaveOlder(Animator& animator, size_t kept) {
  for (size_t i = 0; i + kept < playing_.size(); ++i) {
    // The mark is set before the hooks are called, so a state is told only once that it was left.
    if (!std::exchange(playing_[i].left, true)) Notify(animator, playing_[i], &StateHook::WhenStateLeft);
  }
}

Vec3 LayerPlayer::Play(Animator& animator, float seconds) {
  Vec3 travel;
  for (Playing& playing : playing_) {
    if (animator.IsInterrupted()) return {};
    // A cut starts with a share of 1, so a share below 1 implies a fade time above 0 and the
    // division is valid.
    if (playing.share < 1) playing.share = Min(playing.share + seconds / playing.fade, 1);
    const Vec3 own_travel = PlayState(animator, playing, seconds);
    travel = &playing == &playing_.front() ? own_travel : Lerp(travel, own_travel, SmoothStep(playing.share));
    if (!playing.left && !animator.IsInterrupted()) Notify(animator, playing, &StateHook::StateStep);
  }
  // Only the newest state's share counts here: an older one that has faded in fully is still
  // needed beneath an unfinished fade.
  if (playing_.size() > 1 && playing_.back().share >= 1 && !animator.IsInterrupted()) {
    LeaveOlder(animator, 1);
    playing_.erase(playing_.begin(), playing_.end() - 1);
  }
  return travel;
}

Vec3 LayerPlayer::PlayState(Animator& animator, Playing& playing, float seconds) {
  const AnimatorGraph::State& state = layer_->states[playing.state];
  const std::span<const WeightedClip> clips = ClipsOf(state.motion, animator.blend_values_);
  // Without clips the length is 1, so the state's time simply counts seconds times speed.
  // Otherwise lengths are averaged by weight: clips of 1 s and 2 s at one half each repeat
  // together every 1.5 s.
  float length = clips.empty() ? 1 : 0;
  for (const auto [clip, clip_weight] : clips) length += clip->Length() * clip_weight;
  const float speed = state.speed ? Max(animator.values_[static_cast<size_t>(*state.speed)], 0) : 1;

  const double start = std::exchange(playing.time, playing.time + double{seconds} * speed / length);
  const auto phase_of = [&](double time) {
    // Both ends of the step are measured from the repetition in which it began. A loop going from
    // 2.9 to 3.1 gives 0.9 and 1.1; wrapping the end to 0.1 would turn the travel backwards and
    // lose the events between.
    return static_cast<float>(state.loops ? time - std::floor(start) : std::min(time, 1.0));
  };
  const float from = phase_of(start);
  const float to = phase_of(playing.time);

  Vec3 travel;
  // The travel is summed before events are raised, because a receiver that advances another
  // animator would overwrite the buffer behind `clips`.
  for (const auto [clip, clip_weight] : clips) travel += (clip->TravelAt(to) - clip->TravelAt(from)) * clip_weight;
  // A state holding its last frame has both phases at 1 and raises nothing. Only the clip with the
  // most weight tells its events, so a blend does not repeat them for each clip.
  if (!clips.empty() && !playing.left && to > from) {
    RaiseEvents(animator, *std::ranges::max_element(clips, {}, &WeightedClip::weight)->clip, from, to);
  }
  return playing.mirrored ? MirroredInX(travel) : travel;
}

void LayerPlayer::Notify(Animator& animator, const Playing& playing, Notice notice) {
  for (const std::unique_ptr<StateHook>& hook : hooks_[playing.state]) {
    animator.RunGuarded([&] { (*hook.*notice)(animator, InfoOf(playing)); });
  }
}

Pose LayerPlayer::Evaluate(const std::vector<float>& parameters, const Pose& below) const {
  if (playing_.empty()) return below;
  // The oldest state is the base and counts in full, whatever its share.
  Pose pose = EvaluateState(playing_.front(), parameters, below);
  for (const Playing& playing : std::span(playing_).subspan(1)) {
    // A state without clips evaluates to `below`, so fading into one gradually uncovers the layers
    // beneath.
    pose.BlendTowards(EvaluateState(playing, parameters, below), SmoothStep(playing.share));
  }
  return pose;
}

Pose LayerPlayer::EvaluateState(const Playing& playing, const std::vector<float>& parameters, const Pose& below) const {
  const AnimatorGraph::State& state = layer_->states[playing.state];
  const std::span<const WeightedClip> clips = ClipsOf(state.motion, parameters);
  if (clips.empty()) return below;

  const auto phase = static_cast<float>(state.loops ? playing.time - std::floor(playing.time) : playing.time);
  Pose pose = clips.front().clip->PoseAt(phase);
  float total = clips.front().weight;
  for (const auto [clip, clip_weight] : clips.subspan(1)) {
    total += clip_weight;
    // Dividing by the running total keeps the shares right: weights 0.5, 0.3 and 0.2 blend by 0.3
    // / 0.8 = 0.375 and then by 0.2 / 1 = 0.2.
    pose.BlendTowards(clip->PoseAt(phase), clip_weight / total);
  }
  return playing.mirrored ? pose.Mirrored() : pose;
}

StateInfo LayerPlayer::InfoOf(const Playing& playing) const {
  // `Current` also passes an entry from outside the list when nothing is playing, and `back` must
  // not be called then.
  const bool fading_out = !playing_.empty() && &playing != &playing_.back();
  return {layer_->states[playing.state].name, static_cast<float>(playing.time), fading_out};
}

StateInfo LayerPlayer::Current() const {
  if (playing_.empty()) return layer_->states.empty() ? StateInfo{} : InfoOf({});
  return InfoOf(playing_[playing_.size() - (IsFading() ? 2 : 1)]);
}

StateInfo LayerPlayer::Next() const { return IsFading() ? InfoOf(playing_.back()) : StateInfo{}; }

// The hooks stay owned by this player, so the pointers must not be used after it is gone.
void LayerPlayer::AppendHooks(std::vector<StateHook*>& hooks) const {
  for (const auto& of_state : hooks_) {
    for (const std::unique_ptr<StateHook>& hook : of_state) hooks.push_back(hook.get());
  }
}

}  // namespace kestro
