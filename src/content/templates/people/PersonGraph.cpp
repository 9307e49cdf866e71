/*
 * Builds the animator graphs that people share, one for each usual idle. GraphBuilder declares the
 * parameters while it is being constructed; Build then adds the base layer's states, joins them by
 * transitions and lays two weapon layers over the arms. The game drives the result through
 * parameters, and hooks on the states act back on the game or clear a parameter. PersonGraph
 * builds the first graph in full, derives the others from copies of it and keeps the family only
 * as long as somebody holds a member.
 */
#include "content/templates/people/PersonGraph.h"

#include <array>

#include "content/bake/people/clips/ClipCatalog.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/assets/Assets.h"
#include "engine/scene/EnumNames.h"
#include "game/character/hooks/AnimCar.h"
#include "game/character/hooks/AnimCarPeresadka.h"
#include "game/character/hooks/AnimDisableParametr.h"
#include "game/character/hooks/AnimJump.h"
#include "game/character/hooks/AnimSetIntParametr.h"
#include "game/character/hooks/AnimWeaponeReload.h"
#include "game/character/hooks/AnimWeaponeShot.h"
#include "game/character/hooks/RagDollAnim.h"
#include "game/weapons/melee/Fight_AnimInfo.h"

namespace kestro {
namespace {

using clips::Variant;
using Graph = AnimatorGraph;
using StateId = Graph::StateId;
using CarState = PlayerInCar::CarState;
using Conditions = std::vector<Graph::Condition>;

constexpr float kCut = 0;
constexpr float kQuickFade = 0.08f;
constexpr float kFade = 0.2f;
/// Time for a blend to follow a parameter that the game switches between 0 and 1 (s).
constexpr float kFollow = 0.3f;

/// A blend with the motion `make(value)` at each of the values.
Motion Along(ParameterId parameter, const auto& values, auto&& make) {
  std::vector<std::pair<float, Motion>> motions;
  for (const auto value : values) motions.emplace_back(static_cast<float>(value), make(value));
  return Motion::Along(parameter, std::move(motions));
}

// Blend positions for parameters that act as a switch, and below for those that tell one side from
// the other by their sign.
constexpr int kOffAndOn[] = {0, 1};
constexpr int kEitherWay[] = {-1, 1};

// Fills a graph that it does not own, so the graph must outlive it. Build has to run once, and
// before StandingAbout, which copies the finished graph and reuses its state ids and idle clips.
class GraphBuilder {
 public:
  explicit GraphBuilder(Graph& graph) : graph_(graph) {}

  void Build() {
    // No transition tests this parameter, so its id is not kept; it is declared because a hook of
    // the "Window" state names it. The states must be added before anything is connected, as their
    // ids are still defaults until then.
    Parameter("CarExit_Window");
    AddStates();
    ConnectFromAnywhere();
    ConnectOnFoot();
    ConnectInCar();
    AddWeaponLayer("R_hand", false, {"Gun", "Uzi", "Bomb"});
    AddWeaponLayer("Hands", true, {"Ak47", "Chainsaw"});
  }

  /// Another graph that differs only in the idle that "idl_Type" 0 plays: `usual`, with the other ones after it.
  Graph StandingAbout(int usual) const {
    Graph graph = graph_;
    // Rotates the list of idles: with `usual` 2, type 0 plays clip 2, type 1 plays clip 3, and the
    // types at the end wrap round to clip 0. The types double as indices, so `kIdleTypes` has to
    // count up from 0 without gaps.
    const auto idle_clip = [&](int type) { return idle_clips_[(type + usual) % std::size(clips::kIdleTypes)]; };
    graph.layers.front().states[idle_].motion = Along(idle_type_, clips::kIdleTypes, idle_clip);
    // `Recover` rests on idle 0 as well, so it has to change along with `Idle`, or a person would
    // flash into another stance on his way back to standing.
    graph.layers.front().states[recover_].motion = Recovering(idle_clip(0));
    return graph;
  }

 private:
  // Throws on a missing clip, so a gap in the model file stops the building of the graph instead
  // of showing up as a frozen pose in play.
  Motion Clip(std::string_view name) const {
    const std::shared_ptr<AnimationClip> clip = model_.FindClip(name);
    if (!clip) throw std::runtime_error(Format("{} has no clip \"{}\"", clips::kFile, name));
    return *clip;
  }
  // The seat's height goes last into the clip's name, after the other values, and the family needs
  // a clip for both 0 and 1.
  Motion ByHeightOfSeat(std::string_view family, auto... values) const {
    return Along(sitting_low_, kOffAndOn, [&](int low) { return Clip(Variant(family, values..., low)); });
  }
  /// `still` in the middle of a ring of the family's clips, one for each direction.
  Motion ByDirection(std::string_view family, Motion still) const {
    std::vector<std::pair<Vec2, Motion>> motions = {{{}, std::move(still)}};
    for (const float direction : clips::kStrafeDirections) {
      // Turns an angle in degrees into a point at distance 1 from the centre of the (move_x,
      // move_y) plane, where `still` lies.
      motions.emplace_back((Quat::FromEuler(0, direction, 0) * Vec3::kForward).XZ(), Clip(Variant(family, direction)));
    }
    return Motion::Across(move_x_, move_y_, std::move(motions));
  }

  // With `only_forward` at 1 the pace along `move_y` picks the clip; at 0 the ring of strafes
  // does. The parameter follows its switch over `kFade`, so the change between the two is itself a
  // blend.
  Motion Moving() const {
    const Motion forwards = Along(move_y_, clips::kPaces, [&](float pace) { return Clip(Variant("Move", pace)); });
    return Motion::Along(only_forward_, {{0, ByDirection("Strafe", Clip("Strafe"))}, {1, forwards}});
  }
  Motion Jumping() const {
    // Laid out by pace: a `move_y` of 3 lies midway between "Leap 2" and "Leap 4".
    const Motion forwards = Motion::Along(move_y_, {{0, Clip("Jump")}, {2, Clip("Leap 2")}, {4, Clip("Leap 4")}});
    return Motion::Along(only_forward_, {{0, ByDirection("Hop", Clip("Jump"))}, {1, forwards}});
  }
  // An attack sits at the number of its enum value and takes the clip with the enum's name, so the
  // game picks one by writing that value into `kik_or_punch_type`. Kicks and punches share the
  // parameter but are sorted into separate states; a new attack needs a clip of its name in the
  // model.
  Motion Attacking(bool kicks) const {
    std::vector<std::pair<float, Motion>> motions;
    for (const Fight_AnimInfo& info : Fight_AnimInfo::infos()) {
      if (info.IsKick() == kicks) motions.emplace_back(static_cast<int>(info.animType), Clip(EnumName(info.animType)));
    }
    return Motion::Along(attack_type_, std::move(motions));
  }
  Motion Reeling() const {
    // Four switches, one inside the other, make 16 clips. The order of the arguments to Variant is
    // part of the clip's name: a hard, low blow with `hit_body` -1 and `hit_x` 1 is Variant("Hit",
    // -1, 1, 0, 1). `hit_body` has no clip at 0, because 0 means that there is no blow.
    return Along(hit_body_, kEitherWay, [&](int from) {
      return Along(hit_x_, kEitherWay, [&](int push) {
        return Along(hit_y_, kOffAndOn, [&](int high) {
          return Along(hit_power_, kOffAndOn, [&](int hard) { return Clip(Variant("Hit", from, push, high, hard)); });
        });
      });
    });
  }
  // Looks like `Idle` or `Guard`, whichever comes next, so that passing through `Recover` does not
  // show. `guard_clip_` must be loaded before this is called.
  Motion Recovering(Motion idle) const { return Motion::Along(now_fight_, {{0, std::move(idle)}, {1, guard_clip_}}); }
  Motion Sitting() const {
    const Motion alive = Along(hands_up_, kOffAndOn, [&](int driving) { return ByHeightOfSeat("Seated", driving); });
    return Motion::Along(is_dead_, {{0, alive}, {1, ByHeightOfSeat("SeatedDead")}});
  }

  void AddStates() {
    // Loaded first, because `Idle`, `Recover` and later StandingAbout all draw on this list.
    for (const int type : clips::kIdleTypes) idle_clips_.push_back(Clip(Variant("Idle", type)));
    const Motion idling = Along(idle_type_, clips::kIdleTypes, [&](int type) { return idle_clips_[type]; });
    idle_ = base_.Add({.name = "Idle", .motion = idling, .loops = true, .staggered = true});
    guard_clip_ = Clip("Guard");
    guard_ = base_.Add({.name = "Guard", .motion = guard_clip_, .loops = true});
    move_ = base_.Add({.name = "Move", .motion = Moving(), .loops = true, .speed = move_speed_});
    jump_ = base_.Add({.name = "Jump", .motion = Jumping(), .hooks = {Graph::Run<AnimJump>()}});
    fall_ = base_.Add({.name = "Fall", .motion = Clip("Fall"), .loops = true});
    kick_ = base_.Add({.name = "kik_tree", .motion = Attacking(true)});
    punch_ = base_.Add({.name = "punches_tree", .motion = Attacking(false)});
    hit_ = base_.Add({.name = "Hit", .motion = Reeling()});
    recover_ =
        base_.Add({.name = "Recover",
                   .motion = Recovering(idle_clips_.front()),
                   .hooks = {Graph::Run(AnimSetIntParametr("Arm_Shot")), Graph::Run(AnimSetIntParametr("hit_body")),
                             Graph::Run(AnimDisableParametr("jump"))}});
    stand_up_from_back_ =
        base_.Add({.name = "StandUpFromBack", .motion = Clip("StandUpFromBack"), .hooks = {Graph::Run<RagDollAnim>()}});
    stand_up_from_front_ = base_.Add(
        {.name = "StandUpFromFront", .motion = Clip("StandUpFromFront"), .hooks = {Graph::Run<RagDollAnim>()}});

    // One clip serves both sides of a car, being mirrored by `car_sit_right`. These states play
    // once, which is why `Seated`, a loop, is added without this helper.
    const auto add_car_state = [&](AnimatorKey name, Motion motion, std::vector<Graph::HookMaker> hooks) {
      return base_.Add({.name = name, .motion = std::move(motion), .mirror = sits_right_, .hooks = std::move(hooks)});
    };
    const Graph::HookMaker report_end = Graph::Run<AnimCar>();
    pull_out_ = add_car_state(
        "PullOut", Along(exit_type_, clips::kPullOutTypes, [&](int type) { return Clip(Variant("PullOut", type)); }),
        {report_end});
    enter_ = add_car_state("Enter", ByHeightOfSeat("Enter"), {report_end});
    // Carries its own hook instead of `report_end`, and clears the parameter that started it, so
    // that one request gives one change of seat.
    seat_change_ = add_car_state("SeatChange", ByHeightOfSeat("SeatChange"),
                                 {Graph::Run<AnimCarPeresadka>(), Graph::Run(AnimDisableParametr("CarPeresadca"))});
    exit_ = add_car_state("Exit",
                          Along(exit_type_, clips::kExitTypes, [&](int type) { return ByHeightOfSeat("Exit", type); }),
                          {report_end});
    window_ = add_car_state("Window", Clip("Window"), {report_end, Graph::Run(AnimDisableParametr("CarExit_Window"))});
    seated_ = base_.Add({.name = "Seated", .motion = Sitting(), .loops = true, .mirror = sits_right_});
  }

  Graph::Condition CarIs(CarState state) const { return Graph::Is(car_, static_cast<float>(state)); }
  void Connect(std::initializer_list<StateId> sources, StateId to, const Conditions& when, float fade,
               float after = 0) {
    for (const StateId from : sources) {
      // Skipping the target lets callers pass a whole group of states that includes it: {idle,
      // guard, move, recover} to `idle_` makes three transitions, and `Idle` does not keep
      // restarting itself.
      if (from != to) base_.Connect({.from = from, .to = to, .when = when, .after = after, .fade = fade});
    }
  }

  /// The view jumps at these moments, into a seat or to the fallen body, so the pose must jump with it.
  void ConnectFromAnywhere() {
    // Without a `from` the transition holds in whatever state the person is. `may_restart` lets it
    // enter the state that is already playing, for someone knocked down again while getting up.
    base_.Connect({.to = stand_up_from_back_, .when = {Graph::Is(stand_up_, 1)}, .may_restart = true});
    base_.Connect({.to = stand_up_from_front_, .when = {Graph::Is(stand_up_, -1)}, .may_restart = true});
    base_.Connect({.to = pull_out_, .when = {CarIs(CarState::OutOfCar)}});
    // Has no `may_restart`: for as long as `Car` kept this value, the clip would otherwise begin
    // again and again.
    base_.Connect({.to = enter_, .when = {CarIs(CarState::CarStartEnter)}});
    base_.Connect({.to = window_, .when = {CarIs(CarState::StartExit_Window)}});
    // The one transition of this group with a fade.
    base_.Connect({.to = exit_, .when = {CarIs(CarState::StartCarExit)}, .fade = kQuickFade});
    base_.Connect(
        {.to = seat_change_, .when = {CarIs(CarState::InCar), Graph::Is(changes_seat_)}, .may_restart = true});
  }

  void ConnectOnFoot() {
    Connect(
        {idle_, guard_, move_, jump_, fall_, kick_, punch_, hit_, recover_, stand_up_from_back_, stand_up_from_front_},
        seated_, {CarIs(CarState::InCar)}, kCut);
    // `hit_` is not among the sources, so a second blow does not restart the reeling; jumping,
    // falling and recovering are not broken off by a blow either.
    Connect({idle_, guard_, move_, kick_, punch_}, hit_, {Graph::IsNot(hit_body_, 0)}, kQuickFade);
    Connect({idle_, guard_, move_}, jump_, {Graph::Is(jump_flag_)}, kQuickFade);
    Connect({idle_, guard_, move_}, fall_, {Graph::Is(falling_)}, 0.3f);
    Connect({idle_, guard_, move_}, kick_, {Graph::Is(arm_shot_, 2)}, kQuickFade);
    Connect({idle_, guard_, move_}, punch_, {Graph::Is(arm_shot_, 1)}, kQuickFade);
    // No condition, only a point near the end of the clip: these states play out and then leave by
    // themselves.
    Connect({kick_, punch_, hit_, stand_up_from_back_, stand_up_from_front_}, recover_, {}, kQuickFade, 0.95f);
    Connect({jump_}, fall_, {Graph::Is(falling_)}, kFade, 0.95f);

    // Exactly one of the three holds for any pair of switches, so `Recover` always has a way out.
    // Moving wins over fighting: with both at 1 the person moves, and `Guard` needs `now_move` at
    // 0.
    const std::pair<StateId, Conditions> everyday_states[] = {
        {move_, {Graph::Is(now_move_)}},
        {guard_, {Graph::Is(now_move_, 0), Graph::Is(now_fight_)}},
        {idle_, {Graph::Is(now_move_, 0), Graph::Is(now_fight_, 0)}}};
    // Taken by value, because `when` gains a condition below that belongs to `Fall` alone: nobody
    // may leave it for the ground while `FlyDown` is still set.
    for (auto [state, when] : everyday_states) {
      Connect({idle_, guard_, move_, recover_}, state, when, kFade);
      Connect({jump_}, state, when, kFade, 0.95f);
      when.push_back(Graph::Is(falling_, 0));
      Connect({fall_}, state, when, 0.12f);
    }
  }

  void ConnectInCar() {
    // Through `Recover`, which forgets the blows and jumps that were asked for meanwhile.
    Connect({pull_out_, enter_, seated_, seat_change_, exit_, window_}, recover_, {CarIs(CarState::None)}, kCut);
    Connect({enter_}, seated_, {CarIs(CarState::InCar)}, kFollow);
    Connect({pull_out_, exit_, window_}, seated_, {CarIs(CarState::InCar)}, kCut);
    // Needs no value of `Car`, which is `InCar` already when the change of seat begins.
    Connect({seat_change_}, seated_, {}, kQuickFade, 0.95f);
  }

  void AddWeaponLayer(AnimatorKey name, bool both_arms, std::initializer_list<std::string_view> weapons) {
    Graph::Layer& layer = graph_.AddLayer(name);
    // Starts at the left shoulder, so bones listed before it stay with the base layer. That relies
    // on the order of the enum: a right leg listed later would pass the test for "Right" as well.
    for (int bone = static_cast<int>(HumanBone::kLeftShoulder); bone < kHumanBoneCount; ++bone) {
      layer.mask[bone] = both_arms || kHumanBones[bone].name.starts_with("Right");
    }
    const StateId empty = layer.Add({.name = "Empty"});
    for (const std::string_view weapon : weapons) AddWeapon(layer, empty, weapon);
  }

  // Gives the weapon a parameter of its own name and three states that lead back to `empty`. No
  // transition joins two weapons, so a change from "Gun" to "Uzi" lowers the one to `Empty` before
  // it raises the other.
  void AddWeapon(Graph::Layer& layer, StateId empty, std::string_view weapon) {
    const ParameterId selected = graph_.AddParameter(weapon);
    const auto add = [&](std::string_view family, bool loops, std::vector<Graph::HookMaker> hooks) {
      const std::string name = Variant(family, weapon);
      return layer.Add({.name = name, .motion = Clip(name), .loops = loops, .hooks = std::move(hooks)});
    };
    // A bomb leaves at its clip's event, and a chainsaw has no cartridges to spend.
    const bool thrown = weapon == "Bomb";
    const bool fires = !thrown && weapon != "Chainsaw";
    const StateId hold = add("Hold", true, {});
    const StateId shot =
        add("Shot", !thrown, fires ? std::vector{Graph::Run<AnimWeaponeShot>()} : std::vector<Graph::HookMaker>{});
    const StateId reload =
        add("Reload", false, {Graph::Run<AnimWeaponeReload>(), Graph::Run(AnimDisableParametr("Weapone_Reload"))});

    layer.Connect({.from = empty, .to = hold, .when = {Graph::Is(selected)}, .fade = kFade});
    // Putting the weapon away must work from all three states, or a person could be stuck in a
    // reload of something he no longer holds.
    for (const StateId from : {hold, shot, reload}) {
      layer.Connect({.from = from, .to = empty, .when = {Graph::Is(selected, 0)}, .fade = kFade});
    }
    // Reloading starts from `hold` alone, so a shot in progress first returns there.
    layer.Connect({.from = hold, .to = reload, .when = {Graph::Is(reloads_)}, .fade = kFade});
    layer.Connect({.from = hold, .to = shot, .when = {Graph::Is(shoots_)}, .fade = kQuickFade});
    // One recoil always plays out, so that tapping the trigger is no faster than holding it.
    layer.Connect({.from = shot,
                   .to = hold,
                   .when = thrown ? Conditions{} : Conditions{Graph::Is(shoots_, 0)},
                   .after = 0.8f,
                   .fade = kFade});
    layer.Connect({.from = reload, .to = hold, .after = 0.95f, .fade = kQuickFade});
  }

  // Members are initialised in the order of declaration: the graph must stay above the base layer
  // and the parameters, which are added to it. The base layer comes first in the graph, where
  // StandingAbout looks for it with `front()`.
  Graph& graph_;
  std::vector<Motion> idle_clips_;
  Motion guard_clip_;
  const Model& model_ = assets::RequireModel(clips::kFile);
  Graph::Layer& base_ = graph_.AddLayer("Base");

  ParameterId Parameter(AnimatorKey name, float follow_time = 0) { return graph_.AddParameter(name, follow_time); }
  const ParameterId move_x_ = Parameter("move_x"), move_y_ = Parameter("move_y"), move_speed_ = Parameter("move_speed");
  const ParameterId now_move_ = Parameter("now_move"), only_forward_ = Parameter("only_forward", kFade);
  const ParameterId jump_flag_ = Parameter("jump"), falling_ = Parameter("FlyDown");
  const ParameterId idle_type_ = Parameter("idl_Type", kFollow), stand_up_ = Parameter("RagDoll_Up");
  const ParameterId now_fight_ = Parameter("now_fight"), arm_shot_ = Parameter("Arm_Shot");
  const ParameterId attack_type_ = Parameter("kik_or_punch_type"), hit_body_ = Parameter("hit_body");
  const ParameterId hit_x_ = Parameter("hit_x"), hit_y_ = Parameter("hit_y"), hit_power_ = Parameter("hit_power");
  const ParameterId car_ = Parameter("Car"), sits_right_ = Parameter("car_sit_right");
  const ParameterId sitting_low_ = Parameter("car_sitting_low"), hands_up_ = Parameter("car_hands_up", kFollow);
  const ParameterId exit_type_ = Parameter("car_exit_type"), is_dead_ = Parameter("isDead", kFollow);
  const ParameterId changes_seat_ = Parameter("CarPeresadca");
  const ParameterId shoots_ = Parameter("Weapone_Shot"), reloads_ = Parameter("Weapone_Reload");

  StateId idle_{}, guard_{}, move_{}, jump_{}, fall_{}, kick_{}, punch_{}, hit_{}, recover_{};
  StateId stand_up_from_back_{}, stand_up_from_front_{};
  StateId pull_out_{}, enter_{}, seated_{}, seat_change_{}, exit_{}, window_{};
};

}  // namespace

std::shared_ptr<const AnimatorGraph> PersonGraph(int usual_idle) {
  // One for each idle, sharing their clips; whoever holds one keeps them all.
  using Family = std::array<Graph, std::size(clips::kIdleTypes)>;
  // Weak, so that this does not keep the graphs alive by itself; after the last holder lets go,
  // the next call builds them anew.
  static std::weak_ptr<const Family> shared;
  std::shared_ptr<const Family> family = shared.lock();
  if (!family) {
    auto built = std::make_shared<Family>();
    GraphBuilder builder(built->front());
    builder.Build();
    // Starts at 1, since graph 0 is the one that the builder filled. The copies leave that one
    // unchanged.
    for (size_t idle = 1; idle < built->size(); ++idle) (*built)[idle] = builder.StandingAbout(static_cast<int>(idle));
    shared = family = std::move(built);
  }
  // Points at one graph but shares ownership of the whole array. `at` throws for an idle out of
  // range, and for a negative one too, which the cast turns into a huge index.
  return {family, &family->at(static_cast<size_t>(usual_idle))};
}

}  // namespace kestro
