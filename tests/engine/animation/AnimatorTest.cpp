/*
 * Builds small animator graphs in code, plays them on a skeleton made of plain scene objects and
 * reads the results back from bone angles, object positions and a log. The clips hold one bone at
 * a fixed angle, so a yaw shows directly how much weight a clip has. States, layers and
 * transitions are added to the shared graph first, then animators are spawned and parameters set,
 * and time moves on through RunFrames or Advance. RunFrames also runs the inverse kinematics,
 * after the steps; a frame is a sixtieth of a second.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Ik.h"
#include "engine/render/MeshRenderer.h"
#include "support/SceneTest.h"

namespace kestro {
namespace {

using enum HumanBone;
using Graph = AnimatorGraph;
using Lines = std::vector<std::string>;

/// Holds one bone at `degrees` about y while the root goes by `travel`.
AnimationClip Clip(float length, HumanBone bone = kHead, float degrees = 0, Vec3 travel = {}) {
  // The bone has a single key, so its angle is the same at any time. The root has two, so it
  // covers `travel` evenly over the length of the clip.
  return {.length = length,
          .tracks = {{.node = std::string(kHumanBones[bone].name), .rotation = {{0}, {Quat::FromEuler(0, degrees, 0)}}},
                     {.node = std::string(kRootMotionNode), .position = {{0, length}, {{}, travel}}}}};
}

// Writes "+label" on entering a state and "-label" on leaving it, and passes each step on to
// `step` if there is one. The log is a pointer because each animator has hooks of its own, which
// must all write to the one list in the fixture.
struct Recorder : StateHook {
  Lines* log = nullptr;
  std::string label;
  std::function<void(Animator&, const StateInfo&)> step;

  void WhenStateEntered(Animator&, const StateInfo&) override { log->push_back("+" + label); }
  void StateStep(Animator& animator, const StateInfo& info) override {
    if (step) step(animator, info);
  }
  void WhenStateLeft(Animator&, const StateInfo&) override { log->push_back("-" + label); }
};

struct Listener : Component, AnimationEventReceiver {
  int heard = 0;
  // Adds 1 for an event called "Step" and 0 for another name.
  void WhenAnimationEvent(std::string_view name) override { heard += name == "Step"; }
};

class Animation : public SceneTest {
 protected:
  Animation() {
    systems.animate = animation::Animate;
    systems.after_steps = animation::SolveIk;
  }

  /// Every bone lies 0.3 m below its parent.
  Animator& Spawn() {
    SceneObject& root = SceneObject::Create("Person");
    PerBone<SceneObject*> bones;
    // A parent must come before its children in kHumanBones, because its object is looked up here
    // while the array is still being filled.
    for (int bone = 0; bone < kHumanBoneCount; ++bone) {
      const HumanBoneInfo& info = kHumanBones[bone];
      bones[bone] = &(info.parent < 0 ? root : *bones[info.parent]).AddChild(std::string(info.name), {0, -0.3f, 0});
    }
    root.Add<MeshRenderer>();
    Animator& animator = root.Add<Animator>(graph);
    animator.apply_root_motion = true;
    return animator;
  }
  Graph::HookMaker Record(std::string label, decltype(Recorder::step) step = {}) {
    Recorder recorder;
    recorder.log = &log;
    recorder.label = std::move(label);
    recorder.step = std::move(step);
    return Graph::Run(recorder);
  }
  static float Yaw(const Animator& animator, HumanBone bone = kHead) {
    // Euler angles may come out as 340 for a turn of -20; the difference from 0 brings them back
    // to a signed angle.
    return AngleDifference(0, animator.Bone(bone)->LocalRotation().Euler().y);
  }

  // Must stay the first of these members: the layer and the parameters below are made from it as
  // the fixture is constructed.
  std::shared_ptr<Graph> graph = std::make_shared<Graph>();
  Graph::Layer& base = graph->AddLayer("Base");
  ParameterId go = graph->AddParameter("go");
  ParameterId x = graph->AddParameter("x");
  ParameterId y = graph->AddParameter("y");
  Lines log;
};

TEST_F(Animation, RootMotionCarriesTheObjectAlongItsHeadingAcrossLoopsAndWhileCulled) {
  // At speed 2 the clip of 0.4 s takes 0.2 s, so the 60 frames below make five loops of 1 m each.
  // The object faces 90 degrees about y, which turns the clip's travel along z into 5 m along x.
  base.Add({.motion = Clip(0.4f, kHead, 30, {0, 0, 1}), .loops = true, .speed = x});
  Animator& animator = Spawn();
  animator.Object().SetRotation(Quat::FromEuler(0, 90, 0));
  animator.culling = AnimatorCulling::kPoseWhenSeen;
  animator.SetFloat("x", 2);
  // With nothing drawn, the animator counts as unseen.
  systems.draw = [] {};
  RunFrames();
  // Puts the head back by hand after the first frame. If a later unseen frame still posed the
  // bones, the head would be at 30 degrees again.
  animator.Bone(kHead)->SetLocalRotation({});
  RunFrames(59);
  EXPECT_TRUE(Near(animator.Object().Position(), {5, 0, 0}));
  EXPECT_NEAR(animator.CurrentState().normalized_time, 5, 1e-3f);
  EXPECT_NEAR(Yaw(animator), 0, 0.1f) << "nobody sees the bones";

  animator.culling = AnimatorCulling::kAlwaysPose;
  RunFrames();
  EXPECT_NEAR(Yaw(animator), 30, 0.1f);
}

TEST_F(Animation, BlendsWeighTheirNeighboursAndClampBeyondTheEnds) {
  const auto at = [](float degrees) { return Motion(Clip(1, kHead, degrees)); };
  // The blend over x and y is itself the first entry of the blend along `go`. With go = 1 the pose
  // is halfway from it, at 0 degrees, to the 40 at 2, which gives 20; go = 3 lies between 40 and
  // 60 and gives 50. Values outside the entries take the nearest one: go = 9 gives 60, and y = 3
  // gives -20.
  const Motion across = Motion::Across(x, y, {{{0, 0}, at(0)}, {{1, 0}, at(20)}, {{0, 1}, at(-20)}});
  base.Add({.motion = Motion::Along(go, {{0, across}, {2, at(40)}, {4, at(60)}})});
  Animator& animator = Spawn();
  struct Case {
    float go, x, y, yaw;
  };
  for (const Case c :
       {Case{-1, 0, 0, 0}, {1, 0, 0, 20}, {3, 0, 0, 50}, {9, 0, 0, 60}, {0, 0.5f, 0, 10}, {0, 0, 3, -20}}) {
    animator.SetFloat("go", c.go);
    animator.SetFloat("x", c.x);
    animator.SetFloat("y", c.y);
    RunFrames();
    EXPECT_NEAR(Yaw(animator), c.yaw, 0.2f) << c.go << " " << c.x << " " << c.y;
  }
}

TEST_F(Animation, AFadeHasACurrentAndANextStateAndLeavesTheOldOneAtItsEnd) {
  // Each state's steps say whether it is the one fading out.
  bool idle_fading = false, wave_fading = true;
  // The flags start out with the opposite of what is expected, so the checks also fail if a state
  // gets no step at all.
  const auto fading = [](bool& seen) { return [&seen](Animator&, const StateInfo& info) { seen = info.fading_out; }; };
  const int idle =
      base.Add({.name = "Idle", .motion = Clip(1), .loops = true, .hooks = {Record("idle", fading(idle_fading))}});
  const int wave =
      base.Add({.name = "Wave", .motion = Clip(1, kHead, 40), .hooks = {Record("wave", fading(wave_fading))}});
  base.Connect({.from = idle, .to = wave, .when = {Graph::Is(go)}, .fade = 0.5f});
  base.Connect({.from = wave, .to = idle, .when = {Graph::Is(go, 0)}, .after = 1});
  Animator& animator = Spawn();
  animator.SetBool("go", true);
  // Half of the fade of 0.5 s has passed, so the head has half of Wave's 40 degrees. Both states
  // get steps during a fade.
  animator.Advance(0.25f);
  EXPECT_EQ(animator.CurrentState().name, "Idle");
  EXPECT_EQ(animator.NextState().name, "Wave");
  EXPECT_NEAR(Yaw(animator), 20, 0.1f);
  EXPECT_EQ(log, (Lines{"+idle", "+wave"}));
  EXPECT_TRUE(idle_fading);
  EXPECT_FALSE(wave_fading);

  animator.SetBool("go", false);
  // Finishes the fade and brings Wave to about 0.75 of its length. The way back is not open yet,
  // although `go` is already false, because `after` asks for one whole length.
  animator.Advance(0.5f);
  EXPECT_EQ(animator.CurrentState().name, "Wave");
  EXPECT_EQ(animator.NextState().name, AnimatorKey());
  // Wave passes 1 and goes back to Idle without a fade. Here the old state is left before the new
  // one is entered, while in a fade the new one is entered first.
  animator.Advance(0.3f);
  EXPECT_EQ(log, (Lines{"+idle", "+wave", "-idle", "-wave", "+idle"}));
}

TEST_F(Animation, AStaggeredLoopBeginsAtAPointOfEachAnimatorsOwnAndOthersAtTheirStart) {
  // The state added first is the one an animator begins in.
  const int idle = base.Add({.name = "Idle", .motion = Clip(1), .loops = true, .staggered = true});
  const int walk = base.Add({.name = "Walk", .motion = Clip(1), .loops = true});
  base.Connect({.from = idle, .to = walk, .when = {Graph::Is(go)}});
  base.Connect({.from = walk, .to = idle, .when = {Graph::Is(go, 0)}});
  Animator& one = Spawn();
  Animator& other = Spawn();
  RunFrames();
  const float one_began = one.CurrentState().normalized_time;
  EXPECT_GT(std::abs(one_began - other.CurrentState().normalized_time), 0.1f);
  one.SetBool("go", true);
  other.SetBool("go", true);
  RunFrames();
  // Exactly equal, because Walk is not staggered: both enter it in the same frame and at its
  // start.
  EXPECT_EQ(one.CurrentState().normalized_time, other.CurrentState().normalized_time);
  // Back in the loop, he takes it up at his own point again.
  one.SetBool("go", false);
  RunFrames();
  EXPECT_NEAR(one.CurrentState().normalized_time, one_began, 0.001f);
}

TEST_F(Animation, ATransitionFromAnyStateRestartsOnlyIfItMay) {
  base.Add({});
  // A transition without `from` can be taken from any state.
  base.Connect({.to = base.Add({.hooks = {Record("once")}}), .when = {Graph::Is(go, 1)}});
  // Clears the parameter from within the state it led to. Otherwise a transition that may restart
  // would be taken anew in each of the three frames.
  const auto clear = [](Animator& animator, const StateInfo&) { animator.SetInt("go", 0); };
  base.Connect({.to = base.Add({.hooks = {Record("again", clear)}}), .when = {Graph::Is(go, 2)}, .may_restart = true});
  Animator& animator = Spawn();
  // The 1 stays set for three frames but enters "once" a single time. The second 2 finds "again"
  // already playing and restarts it, which logs "-again" and "+again".
  for (const int value : {1, 2, 2}) {
    animator.SetInt("go", value);
    RunFrames(3);
  }
  EXPECT_EQ(log, (Lines{"+once", "-once", "+again", "-again", "+again"}));
}

TEST_F(Animation, ALayerMovesOnlyItsMaskAndRunsItsHooksAtNoWeight) {
  base.Add({.motion = Clip(1, kHead, 30)});
  Graph::Layer& arm = graph->AddLayer("Arm");
  arm.mask[kRightHand] = 1;
  arm.Add({});
  arm.Connect({.to = arm.Add({.motion = Clip(1, kRightHand, 60), .hooks = {Record("hold")}}), .when = {Graph::Is(go)}});
  Animator& animator = Spawn();
  animator.SetBool("go", true);
  // A new layer has no weight until it is given one. Its state is entered all the same and the
  // hook is logged, but the hand does not move.
  RunFrames();
  EXPECT_EQ(log, Lines{"+hold"});
  EXPECT_NEAR(Yaw(animator, kRightHand), 0, 0.1f);

  // Half of 60 degrees gives 30 for the hand. The head keeps the base layer's 30 because the mask
  // leaves it out.
  animator.SetLayerWeight(animator.LayerIndex("Arm"), 0.5f);
  RunFrames();
  EXPECT_NEAR(Yaw(animator, kRightHand), 30, 0.1f);
  EXPECT_NEAR(Yaw(animator, kHead), 30, 0.1f);
}

TEST_F(Animation, MirroringExchangesSidesAndTravel) {
  base.Add({.motion = Clip(1, kLeftHand, 50, {1, 0, 2}), .mirror = go});
  Animator& animator = Spawn();
  animator.SetBool("go", true);
  // Goes far past the end of a clip that does not loop, so the object travels the length of one
  // pass and no further. The mirror turns x from 1 to -1 and leaves z at 2.
  animator.Advance(3);
  EXPECT_NEAR(Yaw(animator, kRightHand), -50, 0.1f);
  EXPECT_NEAR(Yaw(animator, kLeftHand), 0, 0.1f);
  EXPECT_TRUE(Near(animator.Object().Position(), {-1, 0, 2}));
}

TEST_F(Animation, AnEventComesOnceInEachRepetition) {
  AnimationClip clip = Clip(0.5f);
  clip.events = {{0, "Step"}, {0.25f, "Step"}};
  base.Add({.motion = clip, .loops = true});
  Listener& listener = Spawn().Object().Add<Listener>();
  // 85 frames are about 1.42 s. The events fall at 0, 0.25, 0.5, 0.75, 1 and 1.25 s, which makes
  // six; the next would come at 1.5 s.
  RunFrames(85);
  EXPECT_EQ(listener.heard, 6);
}

TEST_F(Animation, DisablingInAHookFreezesAndDeactivatingThenResets) {
  base.Add({.name = "Idle"});
  const auto drop = [](Animator& animator, const StateInfo& info) {
    // Frame 30 of the state brings it to 0.5. The limit lies a little lower so that rounding
    // cannot put this off by a frame.
    if (info.normalized_time < 0.49f) return;
    animator.SetEnabled(false);
    // The head must stay as the hook leaves it, so a disabled animator may not write its pose
    // later in the same frame.
    animator.Bone(kHead)->SetLocalRotation({});
  };
  const int fall = base.Add({.name = "Fall", .motion = Clip(1, kHead, 40), .hooks = {Record("fall", drop)}});
  base.Connect({.to = fall, .when = {Graph::Is(go)}});
  Animator& animator = Spawn();
  animator.SetBool("go", true);
  RunFrames(50);
  EXPECT_NEAR(animator.CurrentState().normalized_time, 0.5f, 1e-3f);
  EXPECT_NEAR(Yaw(animator), 0, 0.1f);

  // Disabling kept the state and its time; deactivating the object goes further and takes the
  // graph back to its first state and its parameters to their defaults.
  animator.Object().SetActive(false);
  animator.Object().SetActive(true);
  EXPECT_EQ(animator.CurrentState().name, "Idle");
  EXPECT_FALSE(animator.GetBool("go"));
}

TEST_F(Animation, ACopyHasItsOwnHooksAndBones) {
  base.Add({.motion = Clip(1, kHead, 40), .hooks = {Record("idle")}});
  Animator& original = Spawn();
  const Ref<Animator> copy = CloneWithObject(original);
  // Happens before any frame has run, so the original's head stays at 0. If the copy still moved
  // the original's bones, that head would turn instead of its own.
  original.SetEnabled(false);
  RunFrames();
  EXPECT_NE(copy->Hooks<Recorder>().at(0), original.Hooks<Recorder>().at(0));
  EXPECT_NEAR(Yaw(*copy), 40, 0.1f);
  EXPECT_NEAR(Yaw(original), 0, 0.1f);
}

TEST_F(Animation, AHandGoesItsShareOfTheWayToATarget) {
  base.Add({.motion = Clip(1)});
  Animator& animator = Spawn();
  RunFrames();
  const Vec3 rest = animator.Bone(kLeftHand)->Position();
  const Vec3 way{0.2f, 0.4f, 0.3f};
  BodyIk& ik = animator.Object().Add<BodyIk>();
  ik.animator = animator;
  ik.left_hand = {SceneObject::Create("Handle"), 1};
  ik.left_hand.target->SetPosition(rest + way);
  // The weight of the whole body multiplies the hand's own share of 1. At 0.5 the hand ends at
  // rest + (0.1, 0.2, 0.15), so the pull must not add up over the three frames.
  for (const float weight : {1.f, 0.5f}) {
    ik.weight = weight;
    RunFrames(3);
    EXPECT_TRUE(Near(animator.Bone(kLeftHand)->Position(), rest + way * weight));
  }
}

TEST_F(Animation, AHandTakesItsShareOfAPose) {
  base.Add({.motion = Clip(1)});
  SceneObject& hand = *Spawn().Bone(kRightHand);
  HandPose& grip = hand.Add<HandPose>();
  // Half of the 60 degrees that the fingers have in the pose makes 30.
  grip.weight = 0.5f;
  grip.pose_root = SceneObject::Create("Grip");
  grip.pose_root->AddChild("Fingers", {}, Quat::FromEuler(0, 60, 0));
  RunFrames(3);
  EXPECT_NEAR(hand.Child(0).LocalRotation().Euler().y, 30, 0.1f);
}

TEST_F(Animation, AimingTurnsOneBoneUntilWhatItCarriesPointsAtTheTarget) {
  base.Add({.motion = Clip(1)});
  Animator& animator = Spawn();
  AimIk& aim = animator.Object().Add<AimIk>();
  aim.weight = 1;
  aim.bone = animator.Bone(kChest);
  aim.aimed = animator.Bone(kRightHand);
  aim.target = SceneObject::Create("Target");
  aim.target->SetPosition({5, 6, 10});
  RunFrames();
  // Measured from where the hand ends up: turning the chest also moves the hand, so a single turn
  // by the first angle would miss the target a little.
  EXPECT_LT(AngleBetween(aim.aimed->Forward(), aim.target->Position() - aim.aimed->Position()), 0.2f);
}

}  // namespace
}  // namespace kestro
