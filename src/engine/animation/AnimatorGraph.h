#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/Motion.h"
#include "engine/animation/StateHook.h"

namespace kestro {

/// The parameters, states and transitions that animators share. It is built in code and then left alone.
struct AnimatorGraph {
  using StateId = int;
  using HookMaker = std::function<std::unique_ptr<StateHook>()>;
  static constexpr StateId kAnyState = -1;

  /// A float, an integer or a flag, which starts at 0.
  struct Parameter {
    AnimatorKey name;
    float follow_time = 0;  ///< Blends see a jump of 1 spread over this time (s); conditions see it at once.
  };

  struct Condition {
    enum class Test { kEqual, kNotEqual };
    ParameterId parameter;
    Test test;
    float value;

    bool Holds(const std::vector<float>& values) const {
      return (values[static_cast<size_t>(parameter)] == value) == (test == Test::kEqual);
    }
  };

  struct State {
    AnimatorKey name;
    Motion motion;
    bool loops = false;                 ///< Otherwise the last frame holds.
    bool staggered = false;             ///< A loop that each animator enters at a point of its own.
    std::optional<ParameterId> speed;   ///< Multiplies the rate of play.
    std::optional<ParameterId> mirror;  ///< Exchanges left and right if it is set on entry.
    std::vector<HookMaker> hooks;
  };

  /// Of those that apply, the first one added is taken.
  struct Transition {
    StateId from = kAnyState;
    StateId to = 0;
    std::vector<Condition> when;  ///< All must hold.
    float after = 0;              ///< The normalised time that `from` must have reached.
    float fade = 0;               ///< s; 0 is a cut.
    bool may_restart = false;     ///< Lets a transition from any state lead into the state that is playing.
  };

  /// A state machine, which starts in its first state. Later layers play over earlier ones.
  struct Layer {
    AnimatorKey name;
    PerBone<float> mask = {};  ///< The layer's share of each bone; the first layer has them all.
    std::vector<State> states;
    std::vector<Transition> transitions;

    StateId Add(State state) {
      states.push_back(std::move(state));
      return static_cast<StateId>(states.size()) - 1;
    }
    void Connect(Transition transition) { transitions.push_back(std::move(transition)); }
  };

  std::vector<Parameter> parameters;
  std::deque<Layer> layers;

  ParameterId AddParameter(AnimatorKey name, float follow_time = 0) {
    parameters.push_back({name, follow_time});
    return static_cast<ParameterId>(parameters.size() - 1);
  }
  Layer& AddLayer(AnimatorKey name) { return layers.emplace_back(Layer{name}); }

  static Condition Is(ParameterId parameter, float value = 1) { return {parameter, Condition::Test::kEqual, value}; }
  static Condition IsNot(ParameterId parameter, float value = 1) {
    return {parameter, Condition::Test::kNotEqual, value};
  }
  /// Gives each animator its own copy of `prototype`.
  template <class Hook>
  static HookMaker Run(Hook prototype = {}) {
    return [prototype] { return std::make_unique<Hook>(prototype); };
  }
};

}  // namespace kestro
