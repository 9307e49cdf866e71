/*
 * Drives objects, components, references, routines and scene loading through whole frames, and
 * checks what happened and in which order. Tests of callback order rest on probes that write into
 * one shared string, which a test empties before the stretch it is about and compares after it.
 * The Objects fixture starts with an inactive parent and child, so that a test can set up actions
 * before the first callback runs. Later tests use the plain SceneTest under other names and count
 * or time things themselves.
 */
#include "support/SceneTest.h"

#include <tuple>

#include "engine/scene/EnumNames.h"
#include "engine/scene/Templates.h"

namespace kestro {
namespace {

std::string trace;
// Hands the text over and empties it in one go, so the next check sees only what came after this
// one.
std::string TakeTrace() { return std::exchange(trace, {}); }

/// Writes its callbacks into the trace, and runs an action in one of them.
struct Probe : Component {
  std::string act_in;
  std::function<void(Probe&)> action;

  // The note is written before the action runs, so callbacks that the action sets off stand after
  // the one that caused them. The action runs each time its callback comes, not just once.
  void Note(const std::string& callback) {
    trace += Name() + "." + callback + " ";
    if (callback == act_in) action(*this);
  }
  void WhenCreated() override { Note("created"); }
  void WhenEnabled() override { Note("on"); }
  void WhenStarted() override { Note("start"); }
  void FrameStep() override { Note("step"); }
  void AfterFrameStep() override { Note("after"); }
  void WhenDisabled() override { Note("off"); }
  void WhenDestroyed() override { Note("gone"); }
};

class Objects : public SceneTest {
 protected:
  Objects() {
    parent.Object().SetActive(false);
    trace.clear();
  }
  // An inactive object holds back the callbacks of components added to it until it is activated.
  static SceneObject& Hidden(std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetActive(false);
    return object;
  }
  static void Act(Probe& probe, std::string callback, std::function<void(Probe&)> action) {
    probe.act_in = std::move(callback);
    probe.action = std::move(action);
  }
  // Gets created, on and start out of the way along with one whole frame, so that the trace begins
  // with the next frame.
  void StartQuietly() {
    parent.Object().SetActive(true);
    RunFrames();
    trace.clear();
  }

  // Must be declared before child, whose initialiser uses it. Both initialisers run before the
  // constructor's body, which empties the trace.
  Probe& parent = Hidden("p").Add<Probe>();
  Probe& child = parent.Object().AddChild("c").Add<Probe>();
};

TEST_F(Objects, CallbacksRunParentsFirstAndAllStepsPrecedeAllAfterSteps) {
  parent.Object().SetActive(true);
  // Activation finishes the parent, created and on, before it reaches the child. A frame goes by
  // kind of callback instead: all starts, then all steps, then all after-steps.
  EXPECT_EQ(TakeTrace(), "p.created p.on c.created c.on ");
  RunFrames();
  EXPECT_EQ(TakeTrace(), "p.start c.start p.step c.step p.after c.after ");
}

TEST_F(Objects, AnObjectThatHidesItselfWhenCreatedIsNeverEnabled) {
  Act(parent, "created", [](Probe& self) { self.Object().SetActive(false); });
  parent.Object().SetActive(true);
  RunFrames();
  // There is no "off", since the probe was never on, and the child under the hidden parent is not
  // even created.
  EXPECT_EQ(TakeTrace(), "p.created ");
}

TEST_F(Objects, StartWaitsForEnablingAndTheFirstStepForTheNextFrame) {
  child.SetEnabled(false);
  StartQuietly();
  // The child is switched on in the middle of the steps: it still gets its start in this frame,
  // but neither step nor after. In the second frame the action runs again and changes nothing.
  Act(parent, "step", [&](Probe&) { child.SetEnabled(true); });
  RunFrames();
  EXPECT_EQ(TakeTrace(), "p.step c.on c.start p.after ");
  RunFrames();
  EXPECT_EQ(TakeTrace(), "p.step c.step p.after c.after ");
}

TEST_F(Objects, DestructionWaitsForTheFrameEndAndKillsReferences) {
  StartQuietly();
  const Ref<Probe> ref = child;
  Act(parent, "step", [](Probe& self) {
    // The second call must have no effect: the expected trace holds each "off" and "gone" once.
    // The whole tree is switched off before any of it is gone.
    self.Object().Destroy();
    self.Object().Destroy();
  });
  RunFrames();
  EXPECT_EQ(TakeTrace(), "p.step c.step p.after c.after p.off c.off p.gone c.gone ");
  // New objects move into the freed slots, so a reference that went by the slot alone would seem
  // alive again.
  for (int i = 0; i < 8; ++i) SceneObject::Create("takes a freed slot");
  EXPECT_FALSE(ref);
  EXPECT_THROW(ref->Name(), DeadReference);
}

TEST_F(Objects, AReferenceStaysDeadHoweverOftenItsSlotIsReused) {
  SceneObject& first = SceneObject::Create("first");
  const Ref<SceneObject> ref = first;
  first.DestroyNow();
  // More successors than a slot has generations: each new object takes the lowest free slot, the one just freed.
  int revived = 0, successors = 0;
  for (int i = 0; i < 1 << 17; ++i) {
    SceneObject& next = SceneObject::Create("next");
    if (ref) ++revived;
    if (next.GetHandle().slot == ref.GetHandle().slot) ++successors;
    next.DestroyNow();
  }
  EXPECT_EQ(revived, 0);
  // The count of revivals means something only if the slot really was reused, here in more than
  // 32768 of the 131072 rounds.
  EXPECT_GT(successors, 1 << 15);
}

TEST_F(Objects, NewObjectsTakeTheLowestFreeSlots) {
  std::vector<SceneObject*> made;
  for (int i = 0; i < 6; ++i) made.push_back(&SceneObject::Create("made"));
  const uint32_t second = made[1]->GetHandle().slot, fifth = made[4]->GetHandle().slot;
  made[1]->DestroyNow();
  // The fifth slot is freed last, so handing out the most recently freed slot first would fail the
  // next check.
  made[4]->DestroyNow();
  EXPECT_EQ(SceneObject::Create("again").GetHandle().slot, second);
  EXPECT_EQ(SceneObject::Create("again").GetHandle().slot, fifth);
}

/// Counts the moves of its object while it is enabled.
struct MoveCounter : Component {
  int moves = 0;
  // Watching goes with being enabled, so a disabled counter misses moves and hears of them again
  // once it is switched back on.
  void WhenEnabled() override { WatchObject(true); }
  void WhenDisabled() override { WatchObject(false); }
  void WhenMoved() override { ++moves; }
};

TEST_F(Objects, OnlyTheWatchingComponentsHearOfAMoveOnceUntilItIsRead) {
  SceneObject& object = SceneObject::Create("watched");
  MoveCounter& first = object.Add<MoveCounter>();
  object.Add<Probe>();
  MoveCounter& second = object.Add<MoveCounter>();
  MoveCounter& quiet = object.Add<MoveCounter>();
  quiet.SetEnabled(false);
  MoveCounter& third = object.Add<MoveCounter>();  // More watchers than an object keeps in itself.

  object.SetPosition({1, 0, 0});
  object.SetPosition({2, 0, 0});  // Nobody has read the first move yet.
  EXPECT_EQ(std::tuple(first.moves, second.moves, quiet.moves, third.moves), std::tuple(1, 1, 0, 1));

  first.SetEnabled(false);
  // Called only for its effect: reading the position lets the next move be told again. Without it
  // the move to 3 would be merged with the earlier ones.
  object.Position();
  object.SetPosition({3, 0, 0});
  EXPECT_EQ(std::tuple(first.moves, second.moves, third.moves), std::tuple(1, 2, 2));

  second.DestroyNow();
  first.SetEnabled(true);
  object.Position();
  object.SetPosition({4, 0, 0});
  EXPECT_EQ(std::tuple(first.moves, third.moves), std::tuple(2, 3));
}

TEST_F(Objects, ACarriedMoveFollowsInTheOrderOfTellingAndTellsOnlyTheOthers) {
  SceneObject& top = SceneObject::Create("top");
  SceneObject& below = top.AddChild("below", {0, 1, 0});
  MoveCounter& carried_top = top.Add<MoveCounter>();
  MoveCounter& told_top = top.Add<MoveCounter>();
  MoveCounter& told_below = below.Add<MoveCounter>();
  MoveCounter& carried_below = below.Add<MoveCounter>();

  struct Recorder final : MoveCarrier {
    void Follow(int index) override {
      followed.push_back(index);
      where_below = below->Position();  // The tree is moved already.
    }
    std::vector<int> followed;
    const SceneObject* below = nullptr;
    Vec3 where_below;
  } recorder;
  // Listed child first, against the order of telling. The expected {1, 0} thus shows that the tree
  // decides the order of the calls, while the array only gives the indices.
  const std::array<Component*, 2> carried{&carried_below, &carried_top};
  recorder.carried = carried;
  recorder.below = &below;

  const Quat turn = Quat::FromEuler(0, 0, 90);
  top.SetPose({5, 0, 0}, turn, recorder);
  EXPECT_EQ(recorder.followed, (std::vector<int>{1, 0}));
  EXPECT_EQ(std::tuple(carried_top.moves, told_top.moves, told_below.moves, carried_below.moves),
            std::tuple(0, 1, 1, 0));
  EXPECT_LT(DistanceBetween(recorder.where_below, Vec3{5, 0, 0} + turn * Vec3{0, 1, 0}), 1e-5f);

  // A pose set without a carrier tells everyone, so the two counters that were passed over before
  // now reach 1.
  top.SetPose({6, 0, 0}, Quat{});
  EXPECT_EQ(std::tuple(carried_top.moves, carried_below.moves), std::tuple(1, 1));
}

TEST_F(Objects, AStepMayDestroyItsOwnTreeAtOnce) {
  StartQuietly();
  // Unlike Destroy, this does not wait for the frame's end: the child loses its step, and no
  // after-step follows for either.
  Act(parent, "step", [](Probe& self) { self.Object().DestroyNow(); });
  RunFrames();
  EXPECT_EQ(TakeTrace(), "p.step p.off c.off p.gone c.gone ");
}

TEST_F(Objects, AFailingStepIsLoggedAndTheFrameGoesOn) {
  StartQuietly();
  // A default reference points at nothing, so using it throws. The failure costs only the rest of
  // this step, and the same probe still gets its after-step.
  Act(parent, "step", [](Probe&) { Ref<SceneObject>()->Destroy(); });
  ExpectError("dead reference to kestro::SceneObject");
  RunFrames();
  EXPECT_EQ(TakeTrace(), "p.step c.step p.after c.after ");
}

TEST_F(Objects, QuittingToleratesObjectsCreatedMeanwhile) {
  StartQuietly();
  // The late object is made while everything is being destroyed, so the sweep has to go on until
  // nothing is left. The late probe has no action of its own, which lets it end.
  Act(child, "gone", [](Probe&) { SceneObject::Create("late").Add<Probe>(); });
  scene::DestroyEverything();
  EXPECT_TRUE(trace.ends_with("late.off late.gone "));
  EXPECT_EQ(scene::ObjectCount(), 0);
}

TEST_F(Objects, CreationNestsInsideACallback) {
  // The new object runs its created and on at once, inside the parent's created and before the
  // parent's on.
  Act(parent, "created", [](Probe&) { SceneObject::Create("n").Add<Probe>(); });
  parent.Object().SetActive(true);
  EXPECT_EQ(TakeTrace(), "p.created n.created n.on p.on c.created c.on ");
}

TEST_F(Objects, OneComponentGoesAtTheFramesEndAndLeavesItsObject) {
  StartQuietly();
  SceneObject& object = child.Object();
  // The component is only marked here: it still takes part in the coming frame, and the second
  // call adds nothing to the trace.
  child.Destroy();
  child.Destroy();
  RunFrames();
  EXPECT_EQ(TakeTrace(), "p.step c.step p.after c.after c.off c.gone ");
  EXPECT_TRUE(object.IsActiveInScene() && !object.Get<Probe>());
}

TEST_F(Objects, ATemplateRunsNothingAndItsCopyInheritsTheActiveFlag) {
  SceneObject& design = SceneObject::CreateTemplate("t");
  design.Add<Probe>();
  RunFrames();
  EXPECT_FALSE(design.IsActiveInScene() || scene::Find<Probe>());
  // The copy takes over this flag. Without it the copy would be active and run its callbacks
  // inside Clone.
  design.SetActive(false);
  const Ref<SceneObject> copy = design.Clone();
  EXPECT_EQ(TakeTrace(), "");
  copy->SetActive(true);
  EXPECT_EQ(TakeTrace(), "t(Clone).created t(Clone).on ");
}

TEST_F(Objects, SearchesGoDepthFirstInChildOrderAndUpwardsFromTheObjectItself) {
  SceneObject& root = parent.Object();
  SceneObject& grandchild = child.Object().AddChild("g");
  Probe &deep = grandchild.Add<Probe>(), &last = root.AddChild("l").Add<Probe>();
  using Found = std::vector<Ref<Component>>;
  EXPECT_EQ(root.GetAllBelow<Component>(), (Found{parent, child, deep, last}));
  EXPECT_EQ(grandchild.GetAbove<Probe>(), &deep);
  EXPECT_EQ(grandchild.AddChild("bare").GetAbove<Probe>(), &deep);

  last.Object().SetSiblingIndex(0);
  child.Object().SetActive(false);
  // Hiding the child drops it and everything below it from the search. The root is itself inactive
  // in this fixture and is still searched, so only the flags below it count.
  EXPECT_EQ(root.GetAllBelow<Component>(), (Found{parent, last}));
  EXPECT_EQ(scene::FindAll<Component>(Inactive::kInclude), (Found{parent, last, child, deep}));
}

Routine NoteAtTheFramesEnd() {
  co_await EndOfFrame{};
  trace += "end ";
}

TEST_F(Objects, ARoutineCanWaitUntilAllStepsOfTheFrameHaveRun) {
  StartQuietly();
  // A routine runs up to its first wait as soon as it is started, so this one is already waiting
  // for the frame's end when the other steps run.
  Act(parent, "step", [](Probe& self) { self.StartRoutine(NoteAtTheFramesEnd()); });
  RunFrames();
  EXPECT_EQ(TakeTrace(), "p.step c.step p.after c.after end ");
}

TEST_F(Objects, ReparentingKeepsTheWorldPose) {
  SceneObject &outer = parent.Object(), &inner = child.Object();
  outer.SetPose({10, 0, 0}, Quat::FromEuler(0, 90, 0));
  outer.SetLocalScale(Vec3::kOne * 2);
  inner.SetLocalPosition({0, 0, 1});
  // The local (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) and moved by 10, which gives
  // x = 12.
  EXPECT_TRUE(Near(inner.Position(), {12, 0, 0}));
  inner.SetParent(nullptr);
  // Out from under its inactive parent, the object becomes active, and its probe gets its first
  // callbacks.
  EXPECT_EQ(TakeTrace(), "c.created c.on ");
  // The doubled scale and the turn were kept as well, so one unit along z adds 2 to x: 12 + 2 =
  // 14.
  EXPECT_TRUE(Near(inner.PointToWorld({0, 0, 1}), {14, 0, 0}));
  inner.SetParent(&outer);
  EXPECT_TRUE(Near(inner.LocalPosition(), {0, 0, 1}));
  EXPECT_TRUE(Near(inner.LocalScale(), Vec3::kOne));
}

struct Counter {
  virtual ~Counter() = default;
  int count = 0;
};
// Holds one of each kind of link that a copy has to treat: a reference nested in a list, one
// through a base that is not a Component, a value not to be copied, and a bound event.
struct Linked : Component, Counter {
  struct Record {
    Ref<SceneObject> object;
  };
  std::vector<Record> records;
  Ref<Counter> counter;
  // A copy starts with the default of -1 again, whatever the original holds.
  Transient<int> index = -1;
  BoundEvent<int> event;

  void Count(int more) { count += more; }
};

using Copies = SceneTest;

TEST_F(Copies, ACopyPointsIntoItselfAndLeavesOtherReferencesAlone) {
  SceneObject& outside = SceneObject::Create("outside");
  SceneObject& root = SceneObject::CreateTemplate("tree");
  Linked &first = root.Add<Linked>(), &second = root.AddChild("leaf").Add<Linked>();
  first.records = {{second.Object()}, {outside}};
  first.counter = second;
  first.index = 5;
  first.event.Add(second, &Linked::Count);

  const Ref<Linked> copy = CloneWithObject(first);
  // The event was bound to the original leaf. In the copy it must reach the copied leaf, the one
  // that the copy's counter refers to, so 3 arrives there and the original stays at 0.
  copy->event(3);
  EXPECT_EQ(copy->Name(), "tree(Clone)");
  EXPECT_TRUE(copy->IsActiveAndEnabled());
  EXPECT_EQ(copy->records[0].object.Get(), &copy->Object().Child(0));
  EXPECT_EQ(copy->records[1].object.Get(), &outside);
  EXPECT_EQ(copy->counter->count, 3);
  EXPECT_EQ(second.count, 0);
  EXPECT_EQ(copy->index, -1);
}

// Counts at once and then waits, so a caller sees the new number before the next frame. The
// routine keeps a reference, so the variable must outlive it.
Routine Tick(int& ticks) {
  ++ticks;
  co_await NextFrame{};
}
Routine TickThenWait(int& ticks) {
  co_await Tick(ticks);
  co_await Tick(ticks);
  co_await GameSeconds{0.49f};
  ticks = 100;
  while (true) co_await Tick(ticks);
}

using Routines = SceneTest;

TEST_F(Routines, GoOnWhilePausedOrDisabledAndDieOnDeactivation) {
  int ticks = 0;
  Linked& owner = SceneObject::Create("owner").Add<Linked>();
  owner.StartRoutine(TickThenWait(ticks));
  EXPECT_EQ(ticks, 1);
  owner.SetEnabled(false);
  timing::SetTimeScale(0);
  // The wait for the next frame ends in spite of the pause, which brings the second tick. The wait
  // in game seconds then holds for the other frames, as game time stands still.
  RunFrames(100);
  EXPECT_EQ(ticks, 2);
  timing::SetTimeScale(1);
  RunFrames(30);
  // The end of the wait sets 100, and the loop ticks to 101 in the same frame. The wait must
  // therefore end in the last of the 30 frames, as each further frame would add one.
  EXPECT_EQ(ticks, 101);
  owner.Object().SetActive(false);
  // Activating the object again does not bring the routine back, so the count stays where it was.
  owner.Object().SetActive(true);
  RunFrames(5);
  EXPECT_EQ(ticks, 101);
}

using Frames = SceneTest;

TEST_F(Frames, PhysicsKeepsItsOwnPaceAndStopsInAPause) {
  std::vector<double> times;
  systems.simulate = [&] { times.push_back(timing::GameTime()); };
  RunFrame(3.0 / 60, systems);
  // Three and a half steps' worth of time has passed and three steps have run. The half left over
  // is carried on, and the next half frame completes the fourth.
  RunFrame(0.5 / 60, systems);
  ASSERT_EQ(times.size(), 3u);
  RunFrame(0.5 / 60, systems);
  timing::SetTimeScale(0);
  RunFrames(10);
  // Has to be an ASSERT, since the loop below reads times[3].
  ASSERT_EQ(times.size(), 4u);
  for (int i = 1; i < 4; ++i) EXPECT_NEAR(times[i] - times[i - 1], 1.0 / 60, 1e-6);
}

using Scenes = SceneTest;

TEST_F(Scenes, LoadAloneOrAdditivelyAndSpareWhatIsKept) {
  for (const char* name : {"a", "b", "c"}) scene::Register(name, [=](SceneObject& holder) { holder.AddChild(name); });
  scene::LoadNow("a");
  SceneObject::Create("kept").KeepAcrossScenes();
  // Takes effect during the coming frame, in place of "a", while "c" needs a second frame and is
  // added beside "b".
  scene::Load("b");
  const auto loading = scene::LoadOverFrames("c", scene::LoadMode::kAdditive);
  RunFrames();
  EXPECT_FALSE(loading->done || scene::FindObject("a") || scene::FindObject("c"));
  RunFrames();
  EXPECT_TRUE(loading->done && scene::FindObject("b") && scene::FindObject("c"));
  scene::Unload("c");
  RunFrames();
  // What remains is the root that holds "b", and "kept", which outlived the change from "a" to
  // "b".
  EXPECT_EQ(scene::Roots().size(), 2u);
}

using Templates = SceneTest;

TEST_F(Templates, ABrokenOneIsReportedOnce) {
  // A fresh root has no fourth child, so building the template fails.
  templates::Register("Things/Broken", [](SceneObject& root) { root.Child(3); });
  ExpectError("Things/Broken");
  EXPECT_FALSE(templates::Find("Things/Broken"));
  EXPECT_FALSE(templates::Find("Things/Broken"));
}

// Declared out of order, with gaps, a negative value and a name that ends in an underscore to
// avoid a keyword. The entries come sorted by value, the underscore is dropped from the name, and
// 4, which no entry has, gets an empty name.
enum class Sparse { Last = 60, None = -1, int_ = 3 };
static_assert(kEnumEntries<Sparse>.size() == 3 && kEnumEntries<Sparse>[0].name == "None");
static_assert(EnumFromName<Sparse>("int") == Sparse::int_ && EnumName(Sparse{4}).empty());

}  // namespace
}  // namespace kestro
