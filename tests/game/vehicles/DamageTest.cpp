/*
 * Damages a car by collisions, bullets, mines and low life, and reads the result from its meshes,
 * lamp colours, panes, door and life. The helpers of the fixture turn positions in the car's frame
 * into hits and fetch what is shown at that moment. Dents and marks reach the mesh over later
 * frames, so tests run frames between a hit and its check. FixIt serves both as a subject and as
 * the reset between the cases of a table. Quality and time of day are global, so tests that change
 * them set them back at the end.
 */
#include "TestTrack.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/core/help/nHelpPhysics.h"
#include "game/core/physics/hPhysics.h"
#include "game/missions/CarBron.h"
#include "game/startup/settings/SettingsQuality.h"
#include "game/vehicles/CarData.h"
#include "game/vehicles/damage/CarDetail.h"
#include "game/vehicles/damage/CarDoor.h"
#include "game/vehicles/damage/CarWindow.h"
#include "game/vehicles/lights/CarLight.h"
#include "game/vehicles/lights/CarLights.h"
#include "game/vehicles/surfaces/PhysicMaterialData.h"
#include "game/world/environment/DayNight.h"

namespace kestro {
namespace {

class Damage : public TestTrack {
 protected:
  // Fetched anew on each call, because a dent or a repair changes which mesh the renderer uses.
  // The first vertex is at the nose (z 2.2) and the last at the tail (z -2.2).
  const MeshData& Shell() const { return Part<MeshRenderer>("Shell").SharedMesh()->Data(); }
  // In the tests below red tells how brightly a lamp is lit and green is 1 once it is broken, so
  // plain red means lit and whole.
  Color LampData(std::string_view name) const { return Part<MeshRenderer>(name).SharedMaterial()->GetColor("_Data"); }
  bool LooksBurnt() const { return Part<MeshRenderer>("Shell").SharedMaterial()->GetFloat("_Killed") > 0; }
  // Adds 250 to the given strength, so the figures in the tests are not what CollisionHit
  // receives. The normal points from the place hit towards the car's origin, so `local` must not
  // be zero.
  void Knock(Vec3 local, float strength) {
    car->damage->CollisionHit({strength + 250, {.point = car->locaToGlobal(local), .normal = -local.Normalized()}});
  }
  void Hit(ImpactHandler::Type type, float strength) {
    ImpactHandler::Data data{.pos = car->locaToGlobal({0, 0, -2.2f}), .impVal = strength, .type = type};
    car->ImpactCallBack(data);
  }
};

TEST_F(Damage, AWallAtEightyDentsTheNoseBreaksLampAndGlassAndARepairUndoesIt) {
  DriveUntil({.v_up = 1}, [&] { return Kmh() > 80; });
  // Put up only now, as its place depends on how far the car has come.
  SceneObject::Create("Wall").Add<BoxCollider>(Vec3{20, 6, 2}, car->body_pos + Vec3{0, 2, 6});
  Drive({}, 1);

  EXPECT_LT(Kmh(), 5);
  EXPECT_LT(car->live(), 75);
  EXPECT_GT(car->live(), 40);
  EXPECT_LT(Shell().positions.front().z, 2.19f);
  EXPECT_EQ(Shell().positions.back(), (Vec3{0, 0, -2.2f}));
  EXPECT_EQ(LampData("Headlamp").g, 1);
  EXPECT_EQ(LampData("BrakeLamp").g, 0);
  EXPECT_NE(Part<CarWindow>("Screen").state, CarWindow::State::Normal);

  car->FixIt(false);
  EXPECT_EQ(car->live(), 100);
  EXPECT_EQ(Shell().positions.front(), (Vec3{0, 0, 2.2f}));
  EXPECT_EQ(LampData("Headlamp"), Color::kBlack);
  EXPECT_EQ(Part<CarWindow>("Screen").state, CarWindow::State::Normal);
}

TEST_F(Damage, CarsShareTheirShellUntilOneIsDentedAndARepairSharesItAgain) {
  const Ref<CarControl> other = &Spawn({10, 0, 0});
  const auto shell = [](const CarControl& of) {
    return of.tr_view->FindChild("Shell")->Get<MeshRenderer>()->SharedMesh();
  };
  // The pointers are compared, not the contents: equal means one mesh for both cars.
  ASSERT_EQ(shell(*car), shell(*other));

  Knock({0, 0, 2.2f}, 4000);
  RunFrames(2);
  ASSERT_NE(shell(*car), shell(*other));
  EXPECT_LT(Shell().positions.front().z, 2.19f);
  EXPECT_EQ(shell(*other)->Data().positions.front(), (Vec3{0, 0, 2.2f}));
  EXPECT_TRUE(shell(*other)->Data().colors.empty());

  // Shows that there was a copy to free, without which the zero below would prove nothing.
  ASSERT_GT(car->damage->damage_meshs.WorkingBytes(), 0u);
  car->FixIt(false);
  EXPECT_EQ(shell(*car), shell(*other));
  // Each car of the pool that was ever dented would otherwise hold a copy of its meshes for good.
  EXPECT_EQ(car->damage->damage_meshs.WorkingBytes(), 0u) << "A repair keeps the dents' working copy";
  Wait(1.1f);  // Hits within a second of the last one are not shown.
  Knock({0, 0, 2.2f}, 4000);
  RunFrames(2);
  EXPECT_LT(Shell().positions.front().z, 2.19f) << "A repaired car dents again";
}

TEST_F(Damage, WeaponsCostLifeByKindAndStrength) {
  using enum ImpactHandler::Type;
  // A shot costs nothing at 1100 and 3 from 1700 on, however strong it gets. A mine takes half the
  // life at 1300 and all of it at 1700.
  const struct {
    ImpactHandler::Type type;
    float strength, loss;
  } cases[] = {{Shot, 1100, 0}, {Shot, 1700, 3}, {Shot, 9000, 3}, {Mine, 1300, 50}, {Mine, 1700, 100}};
  for (const auto& c : cases) {
    car->FixIt(false);
    Hit(c.type, c.strength);
    EXPECT_NEAR(100 - car->live(), c.loss, 1e-3f) << c.strength;
  }
}

TEST_F(Damage, AWreckSmokesBurnsDownAndExplodesAndComesBackFromThePoolWhole) {
  CarData& data = SceneObject::Create("Shared").Add<CarData>();
  for (Ref<SceneObject>* smoke : {&data.percent_50, &data.percent_30, &data.percent_15}) {
    *smoke = SceneObject::CreateTemplate("Smoke");
    (*smoke)->Add<ParticleSystem>();
  }
  car->SetLive(40);
  // At 40 the car is below 50 but not yet below 30, so it has the first smoke. At 14 it has the
  // last.
  EXPECT_EQ(car->engine_particles->fromObject, data.percent_50);
  car->SetLive(14);
  EXPECT_EQ(car->engine_particles->fromObject, data.percent_15);
  EXPECT_TRUE(Near(car->engine_particles->obj->Position(), car->locaToGlobal(car->engine_pos)));

  Wait(19);
  EXPECT_TRUE(car->isAlive());
  car->is_view_visibled_in_cam = false;
  car->distToCam = 20;
  // Stops at the first step that finds the car dead, so the 0.3 s below run from the explosion,
  // while the car is still in the air. The limit of 600 steps adds 10 s to the 19 before.
  for (int i = 0; i < 600 && car->isAlive(); ++i) Wait(1.f / 60);
  Wait(0.3f);
  EXPECT_GT(car->body_pos.y, 0.7f);
  EXPECT_TRUE(LooksBurnt());
  EXPECT_EQ(Part<CarWindow>("Screen").state, CarWindow::State::Destroed);

  // Switching the car off and on stands for its way through the pool.
  car->Object().SetActive(false);
  car->Object().SetActive(true);
  car->FixIt(true);
  EXPECT_FALSE(LooksBurnt());
  EXPECT_FALSE(car->engine_particles);
  EXPECT_EQ(Part<CarDetail>("Door").CountFixed(), 2);
  car->lights->SetDriven(true);
  car->lights->UpdateManual(true);
  RunFrames(4);
  // Shows that the lamp works again after the wreck, not merely that it looks whole.
  EXPECT_EQ(LampData("BrakeLamp"), Color::kRed);
}

TEST_F(Damage, AMineScorchesTheCarWhereItStandsAndABulletOnlyMarksIt) {
  // Away from the origin and turned by 90 degrees, the car's frame differs from the world's, so
  // mixing them up would put the scorch in the wrong place.
  car->Align({300, 0, 50}, Quat::FromEuler(0, 90, 0), 5);
  car->distToCam = 0;
  car->damage->Mine(car->locaToGlobal({0, 0, 2.2f / 0.7f}));
  Wait(0.9f);
  EXPECT_NEAR(Shell().colors.front().g, 1, 0.01f);
  EXPECT_EQ(Shell().colors.back().g, 0);

  Hit(ImpactHandler::Type::Shot, 0);
  Wait(0.2f);
  EXPECT_EQ(Shell().colors.back().b, 0) << "Too soon after the last hit";
  // The mine was 1.1 s ago by now. The shot at 0.9 s was not shown and did not start the wait
  // again, or this one would be too early as well.
  Hit(ImpactHandler::Type::Shot, 0);
  Wait(0.1f);
  EXPECT_NEAR(Shell().colors.back().b, 1, 0.01f);
  EXPECT_EQ(Shell().positions.back(), (Vec3{0, 0, -2.2f}));
}

TEST_F(Damage, OnlyACarSeenWithinTheQualitysReachDentsAndAShieldGuardsItOnlyUpClose) {
  using enum Control::DistType2Cam;
  using enum SettingsQuality::Types;
  // Being dented and losing a lamp are separate: beyond the quality's reach, or out of view by
  // more than about 3 m, the shell stays smooth but the lamp still breaks. A shield up close
  // prevents both.
  const struct {
    const char* what;
    bool shielded;
    Control::DistType2Cam distance_class;
    float distance;
    bool seen;
    SettingsQuality::Types quality;
    bool dented, lamp_broken;
  } cases[] = {
      {"plain", false, Near, 10, true, Good, true, true},
      {"shielded near", true, Near, 10, true, Good, false, false},
      {"shielded farther", true, Far, 10, true, Good, true, true},
      {"30 m at Fast", false, Near, 30, true, Fast, false, true},
      {"30 m at Good", false, Near, 30, true, Good, true, true},
      {"2.5 m behind the eye", false, Near, 2.5f, false, Good, true, true},
      {"3.5 m behind the eye", false, Near, 3.5f, false, Good, false, true},
  };
  CarBron& shield = car->Object().Add<CarBron>();
  for (const auto& c : cases) {
    car->FixIt(false);
    Wait(1.1f);
    car->bron = c.shielded ? &shield : nullptr;
    shield.time_create = 1;
    car->SetDistType(c.distance_class);
    car->distToCam = c.distance;
    car->is_view_visibled_in_cam = c.seen;
    SettingsQuality::type = c.quality;
    Knock({0, 0, 2.2f}, 4000);
    RunFrames(2);
    EXPECT_EQ(Shell().positions.front().z < 2.19f, c.dented) << c.what;
    EXPECT_EQ(Part<CarLight>("Headlamp").curState == CarLight::State::Dead, c.lamp_broken) << c.what;
  }
  SettingsQuality::type = Good;
}

TEST_F(Damage, ADentIsShownOnlyOnceTheBudgetHasAllowedAllOfIt) {
  Knock({0, 0, 2.2f}, 4000);
  int frames = 0;
  for (; Shell().positions.front().z > 2.19f && frames < 20; ++frames) {
    // Set again before each frame, so that the work has to spread over several of them.
    CarDamageMeshs::limit_up_vertexes = 2;
    RunFrames();
  }
  EXPECT_GT(frames, 2);
  // The loop ends on the first frame that shows any change, so finding the full depth here means
  // that no half-finished dent was shown.
  EXPECT_NEAR(Shell().positions.front().z, 2.2f - 0.31f, 1e-3f);
  EXPECT_FALSE(car->damage->IsEnabled());
}

TEST_F(Damage, BulletsCrackAndThenShatterAPaneAndLeaveHolesOnlyIfTheGlassHasThem) {
  CarWindow& screen = Part<CarWindow>("Screen");
  PhysicMaterialData& glass = SceneObject::Create("Glass").Add<PhysicMaterialData>();
  glass.mat = std::make_shared<SurfaceMaterial>();
  RunFrames();
  // This glass has no hole template yet, so the call must leave no decal.
  screen.CreateGlassDecal({.phMatGlass = glass.mat});
  EXPECT_TRUE(screen.decals.empty());
  glass.decalOnShot = SceneObject::CreateTemplate("Hole");
  glass.decalOnShot->Add<MeshRenderer>(Mesh::Quad(), Material::Create("Unlit"));
  screen.CreateGlassDecal({.phMatGlass = glass.mat});
  const Ref<SceneObject> hole = screen.decals.at(0);

  // Half its diagonal is 0.8 m, which makes six bullets for each state.
  for (int shot = 1; shot <= 11; ++shot) {
    EXPECT_TRUE(screen.ShotIt());
    EXPECT_EQ(screen.mat->MainColor(), (shot < 6 ? Color::kBlack : Color::kRed).WithAlpha(0.4f));
  }
  EXPECT_FALSE(screen.ShotIt());
  EXPECT_FALSE(hole->IsActive());
}

TEST_F(Damage, ADoorComesUnlatchedSwingsOutAsTheCarBrakesAndFallsOff) {
  CarDetail& door = Part<CarDetail>("Door");
  // Half a metre behind the latch, so the blows wear that down before the hinge.
  const Vec3 behind_latch = door.second.pos + Vec3{0, 0, -0.5f};
  // Damage adds up: two blows leave both fixings in place and the third undoes the latch.
  for (const int hinges : {2, 2, 1}) {
    Knock(behind_latch, 2000);
    EXPECT_EQ(door.CountFixed(), hinges);
  }

  DriveUntil({.v_up = 1}, [&] { return Kmh() > 60; });
  // Gives the door a small opening to start from, well short of counting as open.
  door.SetYaw(10);
  DriveUntil({.v_break = 1}, [&] { return Kmh() < 20; });
  EXPECT_TRUE(Part<CarDoor>("Door").isOpened());
  // The door turns about its hinge, so that point must stay where the car has it.
  EXPECT_TRUE(Near(door.Object().PointToWorld(door.first.pos), car->locaToGlobal(door.first.pos)));
  EXPECT_LT(car->tr_view->PointToLocal(Part<CarDoor>("Door").GetHandlePos()).x, -1.5f);

  door.ForceDetachFirst();
  EXPECT_FALSE(Part<MeshRenderer>("Door").IsEnabled());
  EXPECT_TRUE(scene::FindObject("Dettached Door"));

  car->FixIt(false);
  EXPECT_FALSE(Part<CarDoor>("Door").isOpened());
  EXPECT_TRUE(Part<MeshRenderer>("Door").IsEnabled());
  EXPECT_EQ(door.Object().LocalPosition(), Vec3::kZero);
}

TEST_F(Damage, ADoorCountsAsOpenFromFortyEightDegreesAndIsGrippedInsideFromItsMiddle) {
  CarDetail& detail = Part<CarDetail>("Door");
  CarDoor& door = Part<CarDoor>("Door");
  const struct {
    float x, closing_grip_x;
    bool is_left;
  } sides[] = {{-0.9f, -0.7f, true}, {0.9f, 0.7f, false}, {0.05f, 0.25f, true}};
  for (const auto& side : sides) {
    detail.first.pos.x = detail.second.pos.x = side.x;
    door.Init();
    EXPECT_EQ(door.is_left, side.is_left) << side.x;
    EXPECT_NEAR(door.handle_close_pos.x, side.closing_grip_x, 1e-6f) << side.x;
    EXPECT_EQ(door.handle_pos, detail.second.pos) << side.x;
  }

  for (const auto& [yaw, open] : {std::pair{47.9f, false}, {-48.f, true}, {48.f, true}}) {
    detail.SetYaw(yaw);
    EXPECT_EQ(door.isOpened(), open) << yaw;
  }
  detail.SetYaw(0);
  detail.ForceDetachSecond();
  EXPECT_FALSE(door.isOpened()) << "Unlatched, it still has to swing open";
  // With neither fixing left the door counts as open whatever its angle, which is still 0 here.
  detail.ForceDetachFirst();
  EXPECT_TRUE(door.isOpened());
}

TEST_F(Damage, ALampBreaksWhenAHitIsStrongerThanTwoThousandForEachMetreToItsGlow) {
  using enum CarDamage::CarDamageType;
  const struct {
    CarDamage::CarDamageType type;
    float strength, distance;
    // For a collision 0.7 m asks for 1400 of the 1500, and 0.76 m for 1520, which is too much. A
    // bullet of 3000 fails at 1.4 m although that asks for only 2800, so its reach is not set by
    // this rate alone.
    bool broken;
  } cases[] = {{cdt_Bullet, 3000, 1.4f, false},
               {cdt_Bullet, 3000, 0.9f, true},
               {cdt_Collision, 1500, 0.7f, true},
               {cdt_Collision, 1500, 0.76f, false}};
  CarLight& lamp = Part<CarLight>("Headlamp");
  for (const auto& c : cases) {
    car->FixIt(false);
    const Vec3 at = lamp.oreol->Object().Position() + Vec3::kUp * c.distance;
    car->damage->CallPoints(at, car->body_rot_inv * (at - car->body_pos), Vec3::kDown, c.strength, c.type);
    EXPECT_EQ(lamp.curState == CarLight::State::Dead, c.broken) << c.strength << " at " << c.distance;
  }
}

TEST_F(Damage, ATenthOfABulletsStrengthReachesAHingeAndHalfThatOnceThePartSwings) {
  CarDetail& door = Part<CarDetail>("Door");
  const Vec3 at_hinge = car->locaToGlobal(door.first.pos);
  int bullets = 0;
  while (door.CountFixed() == 2 && bullets < 20) {
    car->damage->Bullet(at_hinge);
    ++bullets;
  }
  // Ten bullets make exactly 3000, which the hinge still bears, and the eleventh passes it.
  EXPECT_EQ(bullets, 11) << "3000 a hinge, 300 a bullet";
  EXPECT_NEAR(door.second.destroy_val, 11 * 150, 1) << "The latch is a metre away";
  car->damage->Bullet(car->locaToGlobal(door.second.pos));
  // A direct hit would give the latch 300, but the part now hangs by one fixing and takes half.
  EXPECT_NEAR(door.second.destroy_val, 11 * 150 + 150, 1);
}

TEST_F(Damage, AnEmptyCarStandsDarkByDayAndNightWithItsHandbrakeOn) {
  // The beam is off at first, so the search has to include inactive objects.
  const Light& beam = *car->tr_view->GetBelow<Light>(Inactive::kInclude);
  for (const bool day : {true, false}) {
    DayNight::SetDay(day);
    Wait(0.5f);
    EXPECT_EQ(LampData("BrakeLamp").r, 0) << "day " << day;
    EXPECT_FALSE(beam.IsActiveAndEnabled()) << "day " << day;
  }
  DayNight::SetDay(true);
}

// With someone at the wheel. `Drive` steps the car without asking who sits in it.
TEST_F(Damage, BrakeLampsFollowTheBrakeAndHeadlampsTheNight) {
  const Light& beam = *car->tr_view->GetBelow<Light>(Inactive::kInclude);
  car->lights->SetDriven(true);
  car->lights->UpdateManual(true);
  Drive({}, 0.2f);
  EXPECT_EQ(LampData("BrakeLamp").r, 1);
  EXPECT_FALSE(beam.IsActiveAndEnabled());

  DayNight::SetDay(false);
  car->lights->UpdateManual(false);
  Drive({}, 0.2f);
  // Off the brake a faint glow of up to about a tenth is accepted at night.
  EXPECT_LT(LampData("BrakeLamp").r, 0.11f);
  EXPECT_TRUE(beam.IsActiveAndEnabled());
  // The beam reaches 20, and twice as far once the input comes from the user.
  EXPECT_EQ(beam.range, 20);
  car->lights->SetInputFromUser(true);
  EXPECT_EQ(beam.range, 40);

  car->lights->SetDriven(false);
  Drive({}, 0.5f);
  EXPECT_FALSE(beam.IsActiveAndEnabled()) << "He got out";
  DayNight::SetDay(true);
}

TEST_F(Damage, AHeadlampMendedAtNightShinesAgainWithoutWaitingForTheBrake) {
  const Light& beam = *car->tr_view->GetBelow<Light>(Inactive::kInclude);
  car->lights->SetDriven(true);
  DayNight::SetDay(false);
  Drive({}, 0.2f);
  ASSERT_TRUE(beam.IsActiveAndEnabled());
  Knock({0.6f, 0, 2.1f}, 1000);
  Drive({}, 0.2f);
  ASSERT_EQ(LampData("Headlamp").g, 1);
  ASSERT_FALSE(beam.IsActiveAndEnabled());

  car->FixIt(false);
  // UpdateManual is not called between the repair and this, so the lamp has to come back without a
  // change of the brake.
  Drive({}, 0.2f);
  EXPECT_TRUE(beam.IsActiveAndEnabled());
  EXPECT_EQ(LampData("Headlamp"), Color::kRed);
  DayNight::SetDay(true);
}

TEST_F(Damage, ACarOutOfSightAtNightfallHasItsHeadlampsOnWhenItComesBack) {
  const Light& beam = *car->tr_view->GetBelow<Light>(Inactive::kInclude);
  car->lights->SetDriven(true);
  car->SetDistType(Control::DistType2Cam::Far_Unvisible);
  DayNight::SetDay(false);
  Drive({}, 0.5f);
  EXPECT_FALSE(beam.IsActiveAndEnabled());

  car->SetDistType(Control::DistType2Cam::Near);
  // Checked before any step is driven: the change of distance itself must switch the beam on. The
  // second check shows that later updates keep it on.
  EXPECT_TRUE(beam.IsActiveAndEnabled());
  Drive({}, 0.5f);
  EXPECT_TRUE(beam.IsActiveAndEnabled());
  EXPECT_EQ(LampData("Headlamp").r, 1);
  DayNight::SetDay(true);
}

}  // namespace
}  // namespace kestro
