/*
 * Drives cars into walls, onto their roofs, across different surfaces and out of the world, then
 * checks the dents, glass, lamps, smoke, sound, health and log lines that result. A test first
 * calls StartOnProvingGround, which puts the player in `car`; the helpers of Wrecking then act on
 * that car and read its damage. Effects and pooled cars are looked up through shared singletons
 * such as CachParticles and CarData, so a check on them looks at the whole scene and not at one
 * car. Where the log matters, a listener is set up before the event, because it hears only what is
 * written while it exists.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <span>
#include <string>

#include "AtTheWheel.h"
#include "content/bake/cars/CarDesign.h"
#include "content/templates/Surfaces.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Log.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Templates.h"
#include "game/actors/ControlArray.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/ai/TrafficItem.h"
#include "game/core/Radurido.h"
#include "game/core/pools/CachParticles.h"
#include "game/vehicles/CarData.h"
#include "game/vehicles/damage/CarDetail.h"
#include "game/vehicles/damage/CarWindow.h"
#include "game/vehicles/lights/CarLight.h"
#include "game/vehicles/lights/CarLights.h"
#include "game/vehicles/physics/CarEngine.h"
#include "game/vehicles/physics/CarPh.h"
#include "game/vehicles/sound/CarSoundCollision.h"
#include "game/vehicles/surfaces/PhysicMaterialData.h"
#include "game/vehicles/wheels/CarWheel.h"
#include "game/world/environment/WeatherManager.h"
#include "harness/ProvingGround.h"

namespace kestro {
namespace {

/// Whether a pooled copy of the effect can be seen, and heard if it has a sound.
bool IsPlaying(const SceneObject& effect) {
  // The pool holds copies of many effects, so a copy counts only if it was made from this very
  // object. A copy with live particles but a sound at volume 0.1 or less does not count as
  // playing.
  return std::ranges::any_of(CachParticles::me().items, [&](const CachParticles::Item& copy) {
    return copy.fromObject == &effect && copy.systesm.front()->LiveCount() > 0 &&
           (!copy.sound || (copy.sound->IsPlaying() && copy.sound->Volume() > 0.1f));
  });
}

class Wrecking : public AtTheWheel {
 protected:
  /// Runs until the car has met it.
  void HitWallAt(float kmh) {
    // The car must be heading along +z, since the wall is placed by world axes and not by the
    // car's own.
    AccelerateTo(kmh);
    // The block is 2 m deep and centred 6 m ahead, so its near face is 5 m from the car's
    // position. At 80 km/h, about 22 m/s, that is reached in under a quarter of a second.
    AddBlock(car->body_pos + Vec3{0, 2, 6}, {20, 8, 2}, "Paving");
    // Falling below 20 km/h is taken as the sign of the hit, so this helper suits only speeds well
    // above 20: a slower car would satisfy it before touching the wall.
    ASSERT_TRUE(RunUntil([&] { return Kmh() < 20; }, 1s));
  }
  /// How far the body's most displaced vertex ahead of, or behind, the middle has moved (m).
  float DeepestDent(float towards_z) const {
    // Compares the car's mesh with the undamaged one of its template, vertex by vertex. Both must
    // keep the same vertices in the same order, as one index is used for the two.
    const auto& dented = Part<MeshRenderer>("Body").SharedMesh()->Data().positions;
    const SceneObject& model = templates::Require("Actors/Cars/" + car->view.name);
    const auto& whole =
        model.Get<CarControl>()->tr_view->FindChild("Body")->Get<MeshRenderer>()->SharedMesh()->Data().positions;
    float deepest = 0;
    for (size_t i = 0; i < whole.size(); ++i) {
      // The sign of `towards_z` picks the half of the body: with -1 a vertex at z = 1.9 gives -1.9
      // and is skipped, while one at z = -1.9 is measured. Sides are judged on the undamaged mesh,
      // so a vertex pushed across the middle still belongs to its own end.
      if (whole[i].z * towards_z > 0) deepest = Max(deepest, DistanceBetween(whole[i], dented[i]));
    }
    return deepest;
  }
  /// A place to look from, and the point looked at, in the frame of a car of the saloon's length.
  struct Viewpoint {
    const char* name;
    Vec3 eye;
    Vec3 target;
  };
  static constexpr Viewpoint kNose[] = {{"left", {-3.2f, 1.6f, 5.5f}, {0, 0.3f, 1}},
                                        {"right", {3.2f, 1.6f, 5.5f}, {0, 0.3f, 1}}};
  static constexpr Viewpoint kAllRound[] = {{"left", {-2.6f, 1.3f, 4.4f}, {0, 0.2f, 0.4f}},
                                            {"right", {2.6f, 1.3f, 4.4f}, {0, 0.2f, 0.4f}},
                                            {"side", {5.6f, 1, 0}, {0, 0.2f, 0}},
                                            {"rear", {3, 1.5f, -4.6f}, {0, 0.2f, -0.4f}},
                                            {"distant", {10, 3, 24}, {0, 0.2f, 0}}};
  /// With KESTRO_PICTURES set to a folder, leaves there pictures of the car from those places, moved out for a
  /// longer car.
  void Photograph(std::string_view when, std::span<const Viewpoint> places = kNose) {
    const char* const folder = std::getenv("KESTRO_PICTURES");
    if (!folder) return;
    constexpr float kSaloonLength = 4.4f;
    // A car 5.5 m long gives 1.25, which moves the eye of the left nose view from (-3.2, 1.6, 5.5)
    // to (-4, 2, 6.875). A car shorter than the saloon keeps 1, so the camera never comes closer
    // than the listed places.
    const float reach = Max(1.f, car->body_collider->LocalBounds().Size().z / kSaloonLength);
    for (const Viewpoint& place : places) {
      const Vec3 eye = car->locaToGlobal(place.eye * reach);
      const Ref<CamCurrent> camera =
          CamCurrent::CreateCamForLoad(nullptr, eye, Quat::Looking(car->locaToGlobal(place.target * reach) - eye));
      for (int i = 0; i < 3; ++i) DrawFrame();
      SavePicture(Format("{}/{}_{}_{}.png", folder, car->view.name, when, place.name));
      // Removed before the next viewpoint makes its own camera, and so that none is left to affect
      // the rest of the test.
      camera->Object().DestroyNow();
    }
  }
  /// The same all round by day and by night, when the lamps are lit, leaving the weather as it was.
  void PhotographDayAndNight() {
    // Without the folder the weather change and the two half-second runs are skipped as well as
    // the pictures, so an ordinary run goes straight on to the test.
    if (!std::getenv("KESTRO_PICTURES")) return;
    // The name is copied, because `cur` stands for another weather once Night has been made
    // current.
    const std::string weather = WeatherManager::me->cur->name;
    Photograph("day", kAllRound);
    WeatherManager::me->MakeCurrentByName("Night");
    Run(0.5s);
    Photograph("night", kAllRound);
    WeatherManager::me->MakeCurrentByName(weather);
    Run(0.5s);
  }
  // A burnt body is told by its material and not by its health, so this also shows whether a car
  // back from the pool got its clean look again.
  bool IsBurnt() const { return Part<MeshRenderer>("Body").SharedMaterial()->GetFloat("_Killed") > 0; }
  bool IsBroken(std::string_view lamp) const { return Part<CarLight>(lamp).curState == CarLight::State::Dead; }
  Ref<const SceneObject> EngineSmoke() const {
    // Gives the effect that the smoke was copied from, so that a test can tell which stage of
    // damage is showing. Null means either no smoke attached or no particle of it alive.
    const CachObj::Item* smoke = car->engine_particles;
    return smoke && smoke->obj->GetBelow<ParticleSystem>()->LiveCount() > 0 ? smoke->fromObject : nullptr;
  }
};

// The parameter is an index into the car designs, so a newly added design is crashed too without a
// change here.
class EachWreck : public Wrecking, public testing::WithParamInterface<size_t> {};
INSTANTIATE_TEST_SUITE_P(, EachWreck, testing::Range<size_t>(0, bake::CarDesigns().size()),
                         [](const auto& row) { return bake::CarDesigns()[row.param].name; });

TEST_P(EachWreck, AWallAtEightyDentsTheNoseCracksGlassBreaksLampsAndCostsHealth) {
  StartOnProvingGround(bake::CarDesigns()[GetParam()].name, std::getenv("KESTRO_PICTURES") != nullptr);
  PhotographDayAndNight();
  Photograph("before");
  // Taken just before the crash, so the loss is measured from the health the car really had.
  const float life = car->live();
  HitWallAt(80);
  // The impact effect and sound are checked before the next second is run, as they are brief and
  // could be over by then.
  EXPECT_TRUE(IsPlaying(*CarData::me->impactParticles.back()));
  EXPECT_TRUE(std::ranges::any_of(CarSoundCollision::arr, [](const auto& voice) { return voice->sound->IsPlaying(); }));
  Run(1s);
  EXPECT_LT(car->live(), life - 10);
  EXPECT_TRUE(car->isAlive());
  EXPECT_GT(DeepestDent(1), 0.12f);
  // Exactly zero is right here: a vertex that no dent has moved is equal to the template's, with
  // no rounding between them.
  EXPECT_EQ(DeepestDent(-1), 0);
  EXPECT_NE(Part<CarWindow>("Pane_Front").state, CarWindow::State::Normal);
  // One broken headlamp is enough, as the blow need not fall evenly on both sides. The tail lamps
  // below must both be whole.
  EXPECT_TRUE(IsBroken("HeadLamp_L") || IsBroken("HeadLamp_R"));
  EXPECT_FALSE(IsBroken("TailLamp_L") || IsBroken("TailLamp_R"));
  Photograph("after");
}

/// A head-on crash throws the driver out only from a speed above 20 m/s that it loses.
class Windscreen : public Wrecking, public testing::WithParamInterface<float> {};
// The two speeds lie on either side of the limit: 65 km/h is about 18 m/s and 90 km/h is 25 m/s,
// while 20 m/s is 72 km/h.
INSTANTIATE_TEST_SUITE_P(, Windscreen, testing::Values(65.f, 90.f),
                         [](const auto& row) { return std::to_string(static_cast<int>(row.param)) + "kmh"; });

TEST_P(Windscreen, AWallHeadOnThrowsTheDriverOutOnlyFromAboveSeventyTwoKmh) {
  const bool thrown = GetParam() > 72;
  StartOnProvingGround("Lexi");
  std::vector<std::string> told;
  // Declared after `told`, which it writes to, so it is destroyed first and never outlives the
  // list.
  const LogListener log([&](LogLevel, std::string_view line) {
    if (line.find("windscreen") != std::string_view::npos) told.emplace_back(line);
  });
  HitWallAt(GetParam());
  // RunUntil gives false when its time runs out, so one line covers both cases: at 65 km/h the
  // driver must still be seated after the full two seconds.
  EXPECT_EQ(RunUntil([&] { return car->child_controls.empty(); }, 2s), thrown);
  EXPECT_EQ(told.size(), thrown ? 1u : 0u) << testing::PrintToString(told);
  if (!thrown) return;
  EXPECT_THAT(told[0], testing::HasSubstr("thrown through the windscreen of Lexi"));
  EXPECT_EQ(Part<CarWindow>("Pane_Front").state, CarWindow::State::Destroed);
  RunFrames(2);
  EXPECT_TRUE(IsPlaying(Radurido::me()->destruction.CrashCarWindows.big->Object()));
}

TEST_F(Wrecking, AWreckSmokesBurnsAndExplodesAndComesBackFromThePoolWhole) {
  StartOnProvingGround("Pipit");
  TakeCar("Lexi");
  // Fetched while the car is in use: it is what later returns the car to the pool, and what the
  // pool must then hand out again.
  const Ref<TrafficItem> item = car->Object().Get<TrafficItem>();
  // Kept by reference now, so that his death can be checked without looking for him in the car's
  // list after the explosion.
  const Ref<Control> driver = car->child_controls.front();
  HitWallAt(50);

  const CarData& shared = *CarData::me;
  // Each health lies below the threshold in its effect's name and above the next one: 45 is under
  // 50 but over 30, so it must show the 50 percent smoke. The values go down, as they would in a
  // car that is getting worse.
  for (const auto& [life, smoke] :
       {std::pair{45.f, shared.percent_50}, {25.f, shared.percent_30}, {14.f, shared.percent_15}}) {
    car->SetLive(life);
    Run(1s);
    EXPECT_EQ(EngineSmoke(), smoke.Get()) << life;
  }
  // Nothing hits the car any more. From a health of 14 the fire alone has to finish it.
  ASSERT_TRUE(RunUntil([&] { return car->isDead(); }, 26s));
  Run(0.2s);
  EXPECT_TRUE(IsPlaying(Radurido::me()->destruction.CarExplosionLow->Object()));
  // The explosion's light belongs to the particle pool's own object and not to the car, which is
  // why it is looked for there.
  const Light& firelight = *CachParticles::me().Object().GetBelow<Light>();
  EXPECT_GT(firelight.range, 20);
  // The explosion must throw the wreck up: standing on ground at height 0, its position would be
  // about `buttomY`.
  EXPECT_GT(car->body_pos.y, car->buttomY + 0.2f);
  EXPECT_TRUE(driver->isDead());
  EXPECT_TRUE(IsBurnt());
  EXPECT_GT(DeepestDent(1), 0);

  Run(1s);
  EXPECT_FALSE(firelight.IsEnabled());

  item->MoveToCache();
  RunFrames(2);
  // Getting the very same item back proves that the checks below look at the reused wreck. A newly
  // built car would pass them without anything having been reset.
  ASSERT_EQ(ControlArray::byType(ControlArray::Type::Car)->GetOrCreateByName("Lexi"), item);
  // Set down 20 m to the side, clear of the wall that still stands where it crashed.
  car->Align({20, 0, 0}, {}, 5);
  RunFrames(2);
  EXPECT_GE(car->live(), Control::kStartHealth);
  EXPECT_FALSE(IsBurnt());
  EXPECT_FALSE(EngineSmoke());
  EXPECT_EQ(DeepestDent(1), 0);
  for (const Ref<CarWindow>& pane : car->windows) EXPECT_EQ(pane->state, CarWindow::State::Normal);
  for (const Ref<CarLight>& lamp : car->lights->lights) EXPECT_EQ(lamp->curColor.g, 0);
  for (const Ref<CarDetail>& part : car->tr_view->GetAllBelow<CarDetail>()) EXPECT_EQ(part->CountFixed(), 2);
}

struct Wreck {
  const char* name;
  bool crash;
  // Only the beginning of the log line, since the crash message goes on with a figure that varies.
  const char* told;
};
class WreckTold : public Wrecking, public testing::WithParamInterface<Wreck> {};
INSTANTIATE_TEST_SUITE_P(, WreckTold,
                         testing::Values(Wreck{"Crash", true, "Lexi was wrecked by a crash of impulse "},
                                         Wreck{"Fire", false, "Lexi burnt out"}),
                         [](const auto& row) { return std::string(row.param.name); });

// A car that dies under the player kills him too: the log says how, so that a death he did not see coming can be
// traced.
TEST_P(WreckTold, TheLogSaysHowThePlayersCarWasWrecked) {
  StartOnProvingGround("Lexi");
  std::vector<std::string> told;
  const LogListener log([&](LogLevel, std::string_view line) {
    if (line.starts_with("Lexi ")) told.emplace_back(line);
  });
  if (GetParam().crash) AccelerateTo(50);
  // Lowered only once the car is up to speed, because a car at this health burns by itself, as the
  // Fire case shows, and could die before it reached the wall. HitWallAt leaves no room for this
  // step, so the wall is added by hand.
  car->SetLive(5);
  if (GetParam().crash) AddBlock(car->body_pos + Vec3{0, 2, 6}, {20, 8, 2}, "Paving");
  ASSERT_TRUE(RunUntil([&] { return car->isDead(); }, 12s));
  // Exactly one line may begin with the car's name, so a death reported twice, or under both
  // causes, fails too.
  EXPECT_THAT(told, testing::ElementsAre(testing::StartsWith(GetParam().told)));
}

TEST_F(Wrecking, ACarMendedAtNightHasItsHeadlampsOnAtOnce) {
  StartOnProvingGround("Lexi");
  // Night falls before the crash, so the lamps are already called for when the repair is made.
  WeatherManager::me->MakeCurrentByName("Night");
  // Hard enough to break a headlamp, and not to throw him through the windscreen: a car that nobody drives stays dark.
  HitWallAt(72);
  Run(1s);
  ASSERT_TRUE(IsBroken("HeadLamp_L") || IsBroken("HeadLamp_R"));
  // An empty car keeps its lamps dark, so without a driver the checks after the repair would fail
  // for the wrong reason.
  ASSERT_FALSE(car->child_controls.empty()) << "he was thrown out";

  car->FixIt(false);  // As the repair on the weapon wheel does.
  Run(0.5s);
  for (const char* lamp : {"HeadLamp_L", "HeadLamp_R"}) {
    EXPECT_EQ(Part<CarLight>(lamp).curAlpha, 1) << lamp;
    EXPECT_TRUE(Part<CarLight>(lamp).useLight->IsActiveAndEnabled()) << lamp;
  }
}

TEST_F(Wrecking, AHeadlampsPoolGoesWithItsCarThatDrovePastTheCameraOutOfSight) {
  StartOnProvingGround("Lexi");
  // Behind the camera, its beams shining past it into the picture.
  CarControl& other = SpawnDrivenCar("Pipit", car->body_pos + Vec3{0, 0, -14}, InputControl::Type::Ai);
  WeatherManager::me->MakeCurrentByName("Night");
  Run(1s);
  // The range limit leaves out small spot lights, so that only headlamp beams are counted.
  const auto beams = [] {
    std::vector<const Light*> lit;
    for (const Light* light : Light::Running()) {
      if (light->type == LightType::kSpot && light->range > 5) lit.push_back(light);
    }
    return lit;
  };
  ASSERT_EQ(beams().size(), 4u) << "Two headlamps each";
  // The case needs a car that is itself out of view while its beams still run; were it in view,
  // the test would prove nothing about unseen cars.
  ASSERT_FALSE(other.is_view_visibled_in_cam);

  // Moved 40 m in a single step, so a beam left behind would be some 40 m from its owner, far over
  // the 4 m allowed below.
  other.body->SetPose(other.body_pos + Vec3{40, 0, 0}, other.body_rot);
  RunFrames(3);
  for (const Light* beam : beams()) {
    const Ref<CarControl> owner = beam->Object().GetAbove<CarControl>();
    EXPECT_LT(DistanceBetween(beam->Object().Position(), owner->body_pos), 4) << owner->Name();
  }
}

/// Shunts into a wall at that speed, and backs off from where it stood.
struct Shunts {
  float kmh;
  int times;
  bool latched;  ///< The hood stays shut after them.
};
class HoodLatch : public Wrecking, public testing::WithParamInterface<Shunts> {};
INSTANTIATE_TEST_SUITE_P(, HoodLatch, testing::Values(Shunts{20, 2, true}, Shunts{35, 1, true}, Shunts{70, 1, false}),
                         [](const auto& row) {
                           return Format("{}x{}kmh", row.param.times, static_cast<int>(row.param.kmh));
                         });

TEST_P(HoodLatch, KnocksInTownKeepTheHoodShutAndAHardCrashLetsTheWindLiftIt) {
  StartOnProvingGround("Brawler");
  const CarDetail& hood = Part<CarDetail>("Hood");
  const Quat shut = hood.Object().LocalRotation();
  for (int i = 0; i < GetParam().times; ++i) {
    AccelerateTo(GetParam().kmh);
    SceneObject& wall = AddBlock(car->body_pos + Vec3{0, 2, 6}, {20, 8, 2}, "Paving").Object();
    // Waits for 5 km/h where HitWallAt waits for 20, since a shunt at 20 km/h would otherwise
    // count as over before the car met the wall.
    ASSERT_TRUE(RunUntil([&] { return Kmh() < 5; }, 2s));
    Run(0.5s);
    // The wall must go, or it would stand in the way of the next run-up and of the drive at 50
    // km/h that tests the hood.
    wall.DestroyNow();
  }
  // Two fixings hold a shut hood. With the latch broken one remains, and the hood can swing on it.
  EXPECT_EQ(hood.CountFixed(), GetParam().latched ? 2 : 1) << "latch " << hood.second.destroy_val;
  // This check also does the work: the drive it makes is the wind that lifts a loose hood.
  EXPECT_LT(AccelerateTo(50), 10.f);
  const float lifted = AngleBetween(hood.Object().LocalRotation(), shut);
  if (GetParam().latched) {
    EXPECT_LT(lifted, 0.1f);
  } else {
    EXPECT_GT(lifted, 20) << "The wind lifts an unlatched hood";
  }
}

TEST_F(Wrecking, OnesOwnCarsGlassClearsInTheFirstPersonViewAndNoOtherCarsDoes) {
  StartOnProvingGround("Lexi");
  const CarControl& other = SpawnDrivenCar("Pipit", {8, 0, 0}, InputControl::Type::Ai);
  const auto clearness = [](const CarControl& of) {
    std::vector<float> alphas;
    for (const Ref<CarWindow>& pane : of.windows) alphas.push_back(pane->mat->MainColor().a);
    return alphas;
  };
  // The key goes down for one frame and up for another, so that the next call is seen as a new
  // press.
  const auto press_view = [&] {
    Push(But::Camera);
    RunFrames(1);
    Push(But::Camera, 0);
    RunFrames(1);
  };
  // Steps through the views until the first-person one comes up. The limit of eight ends the loop
  // if it never does.
  for (int press = 0; press < 8 && !Cam::isFirstPerson(); ++press) press_view();
  ASSERT_TRUE(Cam::isFirstPerson());
  EXPECT_THAT(clearness(*car), testing::Each(0.1f));
  EXPECT_THAT(clearness(other), testing::Each(0.4f));

  for (int press = 0; press < 8 && Cam::isFirstPerson(); ++press) press_view();
  ASSERT_FALSE(Cam::isFirstPerson());
  EXPECT_THAT(clearness(*car), testing::Each(0.4f));
}

TEST_F(Wrecking, OnItsRoofItsEngineFallsToIdleOnceTheGasIsLetGo) {
  StartOnProvingGround("Lexi");
  const CarEngine& engine = *car->ph_car->engine;
  const float idle_pitch = engine.source->Pitch();
  // Rolled half a turn and raised by 1.5 m, so that it drops onto its roof with the wheels in the
  // air.
  car->Align(car->body_pos + Vec3{0, 1.5f, 0}, Quat::FromEuler(0, 0, 180), 0);
  Run(2s);
  Push(But::Car_Gaz);
  Run(3s);
  // Makes sure that the engine really revved; otherwise a pitch stuck at idle would pass the last
  // check.
  ASSERT_GT(engine.source->Pitch(), 2 * idle_pitch);
  Push(But::Car_Gaz, 0);
  Run(3s);
  // The body is asleep by now, and the engine's sound must have gone on following the pedal all
  // the same.
  EXPECT_TRUE(car->isBodySleep);
  EXPECT_TRUE(engine.source->IsPlaying());
  EXPECT_NEAR(engine.source->Pitch(), idle_pitch, 0.1f);
}

TEST_F(Wrecking, AHandbrakeTurnLeavesMarksSmokeAndSquealWithTheBrakeLampsLit) {
  StartOnProvingGround("Lexi");
  const PhysicMaterialData::Wheel& asphalt = PhysicMaterialData::Get(SurfaceNamed("Asphalt"))->wheel;
  AccelerateTo(70);
  // The car is at speed but not sliding, which shows that the smoke and the lit lamps found later
  // come from the handbrake.
  EXPECT_FALSE(IsPlaying(*asphalt.particlesAndSound));
  EXPECT_EQ(Part<CarLight>("TailLamp_L").curAlpha, 0);

  Steer(1);
  Push(But::Car_HandBreak);
  Run(1s);
  EXPECT_TRUE(IsPlaying(*asphalt.particlesAndSound));
  for (const char* lamp : {"TailLamp_L", "TailLamp_R"}) {
    EXPECT_EQ(Part<CarLight>(lamp).curAlpha, 1);
    EXPECT_TRUE(Part<CarLight>(lamp).oreol->Object().IsActiveInScene());
  }
  const CarWheel& rear = *car->wheels.back();
  ASSERT_EQ(rear.mats.size(), 1u);
  const MeshData& marks = rear.mats.front().renderer->SharedMesh()->Data();
  float reach = 0;
  for (size_t i = 0; i < marks.positions.size(); ++i) {
    // Vertices with no red in their colour are passed over, as they carry no visible mark. The
    // farthest of the others tells how long the trail is.
    if (marks.colors[i].r > 0) reach = Max(reach, DistanceBetween(marks.positions[i], car->body_pos));
  }
  // Allows 8 to 20 m. At 70 km/h, about 19 m/s, the car covers no more than some 19 m in the
  // second of sliding.
  EXPECT_NEAR(reach, 14, 6);

  ASSERT_TRUE(RunUntil([&] { return car->isBodySleep; }, 10s));
  // Leaves time for the last smoke and squeal to fade once the car has stopped.
  Run(3s);
  EXPECT_FALSE(IsPlaying(*asphalt.particlesAndSound));
}

TEST_F(Wrecking, LooseGroundLengthensAStop) {
  StartOnProvingGround("Lexi");
  std::vector<float> stops;
  for (const char* surface : {"Paving", "Grass", "Sand"}) {
    // Gives strips at x = 50, 100 and 150. They are 20 m wide, so none touches its neighbour and
    // the car stays on one surface.
    const float x = 50.f * static_cast<float>(stops.size() + 1);
    AddBlock({x, 0, 0}, {20, 2, 2000}, surface);
    car->Align({x, 1, 0}, {}, 5);
    ASSERT_LT(AccelerateTo(100), 15) << surface;
    const Vec3 from = car->body_pos;
    Push(But::Car_Tormoz);
    // The speed is signed, and the held brake pedal goes on into reverse, so the first negative
    // value marks the moment of the stop.
    ASSERT_TRUE(RunUntil([&] { return Kmh() < 0; }));
    Push(But::Car_Tormoz, 0);
    stops.push_back(DistanceBetween(from, car->body_pos));
  }
  // Grass must add over a tenth: if paving takes 40 m, grass has to take more than 44 m.
  EXPECT_GT(stops[1], stops[0] * 1.1f);
  EXPECT_GT(stops[2], stops[1]);
}

// The island's ground is laid in tiles, and a yard's asphalt lies on the plot's grass: a car that lands where four of
// them meet strikes them all at once, and it is still one blow, to its health and to its hood's hinges.
TEST_F(Wrecking, ALandingWhereSlabsOfGroundMeetDoesNoMoreHarmThanOnOneSlab) {
  StartOnProvingGround("Lexi");
  const CarDetail& hood = Part<CarDetail>("Hood");
  std::vector<float> losses;
  std::vector<int> hinges;
  for (const int slabs : {1, 2}) {
    const float x = 60.f * static_cast<float>(slabs);
    for (int i = 0; i < slabs; ++i) {
      // One slab lies centred under the car. Two lie 10 m to either side and, being 20 m wide,
      // meet exactly at `x`, where the car comes down.
      const float side = slabs == 1 ? 0 : (i == 0 ? -10.f : 10.f);
      AddBlock({x + side, 0, 0}, {20, 2, 40}, "Asphalt");
      // The grass lies 1 cm lower than the asphalt, so with two slabs there are four blocks at the
      // point of landing.
      if (slabs > 1) AddBlock({x + side, -0.01f, 0}, {20, 2, 40}, "Grass");
    }
    // Back to full health and sound hinges before each drop, so that the second landing is not
    // charged with the harm of the first.
    car->FixIt(false);
    car->Align({x, 9, 0}, Quat::FromEuler(12, 0, 0), 0);
    ASSERT_TRUE(RunUntil([&] { return car->live() < Control::kFullHealth; }, 3s)) << slabs;
    Run(1s);
    losses.push_back(Control::kFullHealth - car->live());
    hinges.push_back(hood.CountFixed());
  }
  // The single slab must hurt the car at all, or the comparison of the two losses would mean
  // nothing.
  EXPECT_GT(losses[0], 1);
  // A quarter more is tolerated: a loss of 20 on one slab allows just under 25 on the meeting
  // slabs, while a blow counted twice would give about 40.
  EXPECT_LT(losses[1], losses[0] * 1.25f) << losses[0];
  EXPECT_EQ(hinges[0], 2);
  EXPECT_EQ(hinges[1], 2);
}

TEST_F(Wrecking, ACarThatFallsOutOfTheWorldLosesItsDriverAndHarmsNoOther) {
  StartOnProvingGround("Lexi");
  const Ref<Control> driver = car->child_controls.front();
  // Stands 10 m to the side of the player's path, near enough to show whether the wreck's end does
  // harm around it.
  const CarControl& other = SpawnDrivenCar("Pipit", {1990, 0, 10}, InputControl::Type::Ai);
  // Turned by 90 degrees, so the gas takes it along +x.
  car->Align({1990, 0, 0}, Quat::FromEuler(0, 90, 0), 5);
  std::vector<std::string> told;
  const LogListener log([&](LogLevel, std::string_view line) {
    if (line.find(" fell in at ") != line.npos || line.find(" died at ") != line.npos) told.emplace_back(line);
  });
  Push(But::Car_Gaz);
  ASSERT_TRUE(RunUntil([&] { return car->child_controls.empty(); }, 10s));
  EXPECT_TRUE(driver->isDead());
  Run(2s);
  // The wreck must come to rest in the water and not sink without end.
  EXPECT_GT(car->body_pos.y, -6);
  EXPECT_EQ(other.live(), Control::kStartHealth);
  // Said once each, while the wreck lies in the water.
  EXPECT_THAT(told, testing::ElementsAre(testing::HasSubstr(car->Name() + " fell in at "),
                                         testing::HasSubstr(driver->Name() + " fell in at "),
                                         testing::HasSubstr(driver->Name() + " died at ")));
}

TEST_F(Wrecking, ACarWithALostPoseIsWreckedAtTheOriginAndHarmsNoOther) {
  StartOnProvingGround("Lexi");
  Push(But::Car_Gaz);
  Run(5s);
  // Not-a-number fails every ordinary comparison, infinity breaks the arithmetic, and 3e6 is a
  // valid number that is merely far too large, so the three need not be caught by the same test.
  for (const float lost : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 3e6f}) {
    SCOPED_TRACE(lost);
    // Spawned beside wherever the player's car has got to, as that car keeps driving through all
    // three rounds.
    CarControl& other = SpawnDrivenCar("Pipit", car->body_pos + Vec3{8, 0, 0}, InputControl::Type::Ai);
    Run(0.2s);
    other.body->SetPose({lost, 1, 0}, {});
    RunFrames(3);
    EXPECT_TRUE(other.isDead());
    Run(3s);
    // This also proves the position is a number again, since a length that is not a number is
    // never less than 15.
    EXPECT_LT(other.body_pos.Length(), 15);
  }
  EXPECT_EQ(car->live(), Control::kStartHealth);
  EXPECT_GT(Kmh(), 100);
  // Still on its straight line after three wrecks close by, so nothing pushed it aside.
  EXPECT_NEAR(car->body_pos.x, 0, 1);
}

}  // namespace
}  // namespace kestro
