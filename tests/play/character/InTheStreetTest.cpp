#include "CharacterTest.h"
#include "content/bake/city/Places.h"
#include "content/bake/city/plan/Layout.h"
#include "content/bake/city/plan/StreetPlan.h"
#include "content/bake/city/plan/Terrain.h"
#include "content/bake/city/scenery/Scenery.h"
#include "engine/canvas/UiText.h"
#include "engine/render/Camera.h"
#include "engine/scene/EnumNames.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/camera/hCamera.h"
#include "game/ai/AI.h"
#include "game/character/spawn/PlayerTeleport.h"
#include "game/core/physics/hPhysics.h"
#include "game/garage/GunShop_Item.h"
#include "game/garage/Money.h"
#include "game/startup/Localize.h"
#include "game/startup/settings/Settings.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/hud/PopupMessage.h"
#include "game/weapons/Weapone.h"
#include "game/weapons/WeaponeInfo.h"
#include "game/world/environment/WaterSettings.h"

namespace kestro {
namespace {

/// On the island itself.
class InTheStreet : public CharacterTest {
 protected:
  void SetUp() override {
    Start();
    EnterStreet();
    player = InputControl::firstUser->currentPlayer();
  }

  void TravelTo(const places::Place& place) {
    PlayerTeleport& trip = PlayerTeleport::CreatGo("Trip");
    trip.Object().SetPose(place.position, place.Rotation());
    trip.Init(true, true, player);
    ASSERT_TRUE(RunUntil([&] { return trip.WasFinish(); }));
    Cam::me->ResetRotation(place.Rotation());
    Run(1s);
  }

  /// The steepest stretch of the street down the summit's south side, which falls more than one in ten.
  static bake::Station SteepestStreetSpot() {
    const bake::Polyline street = std::ranges::min(bake::DrawStreets(), {}, [](const auto& each) {
                                    return each.course.DistanceTo(bake::terrain::kSummit + bake::Heading(180) * 140);
                                  }).course;
    const auto grade = [&](float along) {
      return std::abs(bake::terrain::Height(street.At(along + 2).point) -
                      bake::terrain::Height(street.At(along - 2).point));
    };
    float steepest = 5;
    for (float along = 5; along < street.Length() - 5; along += 2) {
      if (grade(along) > grade(steepest)) steepest = along;
    }
    EXPECT_GT(grade(steepest) / 4, 0.1f);
    return street.At(steepest);
  }

  void ExpectADriverOutOnTheStreet(std::string_view name, CarExitType way);

  void ExpectToWakeAtTheHospital() {
    ASSERT_TRUE(RunUntil([&] { return player->isAlive() && !player->input->teleport; }));
    Run(1s);
    EXPECT_TRUE(Near(player->body_pos, places::kHospital.position, 0.1f));
    EXPECT_TRUE(Near(BonePosition(HumanBone::kHips), places::kHospital.position + Vec3::kUp, 0.2f));
    EXPECT_EQ(player->live(), Control::kFullHealth);
    // Drowned, shot or crashed, the word on waking must hold for each.
    EXPECT_EQ(GameUI::me->popup->txtCenter->ui()->text, "You came round at the hospital.");
    Hold(Key::W, 1s);
    EXPECT_GT(DistanceBetween(player->body_pos, places::kHospital.position), 3);
  }
};
RUN_HEADLESS_AND_DRAWN(InTheStreet);

TEST_P(InTheStreet, HeStartsAtHomeAndAfterDyingWakesAtTheHospital) {
  Run(1s);
  EXPECT_TRUE(Near(player->body_pos, places::kHomeStart.position, 0.1f));
  EXPECT_TRUE(player->isCanMove());

  player->SetLive(0);
  Run(2s);
  EXPECT_TRUE(player->ragdoll->isRagdolled());
  ExpectToWakeAtTheHospital();

  player->SetParentControl(&SpawnCar("Lexi", player->body_pos - kYard + Vec3{0, 0, 4}));
  Run(1s);
  player->SetLive(0);
  ExpectToWakeAtTheHospital();
}

/// What he carries, gun by gun: its name and its rounds in and beside the magazine.
std::vector<std::tuple<std::string, int, int>> Arms(const PlayerControl& player) {
  std::vector<std::tuple<std::string, int, int>> arms;
  for (const Ref<Weapone>& weapon : player.weapones)
    arms.emplace_back(weapon->infoFrom->Object().Name(), weapon->itemCount(), weapon->itemAdditionalsCount());
  return arms;
}

/// For what no picture can change.
class InTheStreetUnseen : public InTheStreet {};
RUN_HEADLESS(InTheStreetUnseen);

// Only the damage he takes hangs on the difficulty: at every level he wakes with his guns, their rounds and his money.
TEST_P(InTheStreetUnseen, AtEveryDifficultyHeWakesWithHisGunsAndMoney) {
  for (const std::string_view gun : {"Uzi", "Ak47"}) ASSERT_TRUE(GunShop_Item::Take(gun));
  Money::Add(1234, "test", false);
  for (const auto level : {Settings::HardLevel::Easy, Settings::HardLevel::Normal, Settings::HardLevel::Hard}) {
    SCOPED_TRACE(EnumName(level));
    Settings::hardLevel = level;
    const auto arms = Arms(*player);
    const int money = Money::Count();
    ASSERT_EQ(arms.size(), 3u);
    player->SetLive(0);
    ExpectToWakeAtTheHospital();
    EXPECT_EQ(Arms(*player), arms);
    EXPECT_EQ(Money::Count(), money);
  }
}

// A newcomer has to see his car from the first moment: behind him it might as well not be there.
TEST_P(InTheStreet, HeStartsWithTheCarOnTheDriveInView) {
  constexpr float kWellInView = 0.8f;  // Cosine of the angle off the view's centre: a third of the way to its edge.
  Run(3s);
  const auto on_the_drive = [](const Ref<Control>& actor) {
    return actor->ToCar() && DistanceBetween(actor->body_pos.XZ(), places::kHomeCar.position.XZ()) < 0.5f;
  };
  const auto car = std::ranges::find_if(Control::controls, on_the_drive);
  ASSERT_NE(car, Control::controls.end()) << "no car at home";
  const Vec2 to_car = ((*car)->body_pos - hCamera::firstCamPos).XZ().Normalized();
  EXPECT_GT(Dot(to_car, hCamera::firstCamDir.XZ().Normalized()), kWellInView);
}

TEST_P(InTheStreet, WhoRunsOrDrivesOffTheQuayDrowns) {
  for (const bool drives : {false, true}) {
    SCOPED_TRACE(drives);
    TravelTo(places::kQuay);
    Ref<CarControl> car;
    if (drives) {
      car = SpawnCar("Lexi", player->body_pos - kYard + Vec3{0, 0, -4}, places::kQuay.yaw);
      Run(500ms);
      Tap(Key::E);
      ASSERT_TRUE(Reaches(State::InCar));
    }
    Press(Key::W);
    ASSERT_TRUE(RunUntil([&] { return player->isDead(); }, 15s));
    Release(Key::W);
    EXPECT_LT(player->body_pos.y, places::kSeaLevel + 1.5f);
    // Both go under slowly: the car by what one step of gravity gives (0.16 m/s), the body at half a metre a second.
    const float car_in = car ? car->body_pos.y : 0;
    Run(1500ms);
    if (car) {
      EXPECT_LT(car->body_pos.y, car_in - 0.15f) << "The car hangs at the surface.";
    }
    EXPECT_GT(BonePosition(HumanBone::kHips).y, places::kSeaLevel - 3) << "The body plunges.";
    ExpectToWakeAtTheHospital();
  }
}

// Walked off the quay, he sinks out of sight: until the fade the view looks at the water over him from a slant, over
// the water and off the quay's wall, rather than straight down at a body that is no longer seen.
TEST_P(InTheStreet, SunkOffTheQuayTheViewLooksAtTheWaterOverHimFromASlant) {
  TravelTo(places::kQuay);
  Press(Key::W);
  ASSERT_TRUE(RunUntil([&] { return player->isDead(); }, 15s));
  Release(Key::W);
  Run(1300ms);
  const nNode::mTr& eye = Cam::me->last_set_tr.tr;
  const Vec3 spot = player->body_pos.WithY(WaterSettings::y);
  const Vec3 seen = eye.rot.Inverse() * (spot - eye.pos);
  const float down = -std::asin(Clamp((eye.rot * Vec3::kForward).y, -1, 1)) * kRadToDeg;
  // Before, the eye stood 2.3 m over the water, a metre from the wall, looking 79 degrees down.
  EXPECT_LT(down, 60);
  EXPECT_GT(eye.pos.y - WaterSettings::y, 3.5f);
  EXPECT_GT(seen.z, 0);
  EXPECT_LT(std::atan2(seen.XY().Length(), seen.z) * kRadToDeg, 15) << "The spot over him is off the middle.";
  EXPECT_FALSE(hPhysics::CamTouches(eye.pos, hCamera::kNearPlane, &player->Object()));
}

// Watched from where the view followed him down off the quay, the picture began inside the quay's kerb, whichever
// way the mouse turned it.
TEST_P(InTheStreet, DeadOffTheQuayTheViewStandsOutOfTheQuaysEdge) {
  for (const float turn : {0.f, -30.f}) {
    SCOPED_TRACE(turn);
    TravelTo(places::kQuay);
    Press(Key::W);
    ASSERT_TRUE(RunUntil([&] { return player->isDead(); }, 15s));
    Release(Key::W);
    // The picture of the step in which he dies is still the one of the view that followed him down.
    RunFrames();
    int inside = 0;
    for (int frame = 0; frame < 60; ++frame) {
      MoveMouseBy({turn, frame % 40 < 20 ? 6.f : -6.f});
      RunFrames();
      inside += hPhysics::CamTouches(Cam::me->last_set_tr.tr.pos, hCamera::kNearPlane, &player->Object(),
                                     hPhysics::Leaves::kPassThrough);
    }
    // Before, the first picture of the view that watches him was taken from within the kerb.
    EXPECT_EQ(inside, 0);
    ExpectToWakeAtTheHospital();
  }
}

// Drawn up along the edge of the quay with his door over the water, he gets out on the quay side, not into the sea.
TEST_P(InTheStreet, AtTheEdgeOfTheQuayHeGetsOutOnTheQuay) {
  TravelTo(places::kQuay);
  const Vec3 edge = places::kQuay.position + places::kQuay.Rotation() * Vec3::kForward * 30;
  CarControl& car = SpawnCar("Lexi", edge - kYard, places::kQuay.yaw + 90);
  const float half_width = car.body_collider->LocalBounds().Size().x / 2;
  PutAt(car, edge - places::kQuay.Rotation() * Vec3::kForward * half_width - kYard + Vec3::kUp * car.buttomY,
        places::kQuay.yaw + 90);
  player->SetParentControl(&car);
  Run(1500ms);
  ASSERT_LT((car.body_rot_inv * (edge - car.body_pos)).x, 0) << "His door is not on the water's side.";
  Tap(Key::E);
  ASSERT_TRUE(Reaches(State::None));
  Run(3s);
  EXPECT_TRUE(player->isAlive());
  EXPECT_NEAR(player->body_pos.y, places::kKerbHeight, 0.1f);
  EXPECT_GT((car.body_rot_inv * (player->body_pos - car.body_pos)).x, 1) << "He is not on the far side.";
}

// The park is hedged along its streets. From the lawn, E at a car by the kerb beyond the hedge takes him round the
// hedge's end and along the pavement to the door, and he does not run on the spot against the leaves.
TEST_P(InTheStreet, FromTheParkHeGoesRoundItsHedgeToACarByTheKerb) {
  const Vec2 west_side{-508, -225};
  const auto nearest = [](auto&& range, auto&& distance) { return &*std::ranges::min_element(range, {}, distance); };
  const Vec2 hedge =
      nearest(bake::Scenery::Island().placements, [&](const bake::Placement& placement) {
        return placement.type->name == "Hedge" ? DistanceBetween(placement.position.XZ(), west_side) : kInfinity;
      })->position.XZ();
  const bake::Road& road =
      *nearest(bake::StreetPlan::Island().roads, [&](const bake::Road& each) { return each.middle.DistanceTo(hedge); });
  float along = 0;
  for (float d = 0; d < road.middle.Length(); d += 0.25f) {
    if (DistanceBetween(road.middle.At(d).point, hedge) < DistanceBetween(road.middle.At(along).point, hedge))
      along = d;
  }
  const bake::Station street = road.middle.At(along);
  const Vec2 towards_street = (street.point - hedge).Normalized();
  ASSERT_GT(std::abs(Cross(towards_street, street.direction)), 0.99f) << "The hedge does not face the street.";

  TravelTo({bake::terrain::OnStreet(hedge - towards_street * 1.1f), bake::YawOf(towards_street)});
  const Vec2 kerbside = street.point - towards_street * (road.Profile().half_width - 1);
  const CarControl& car = SpawnCar("Lexi", bake::terrain::OnStreet(kerbside) - kYard, bake::YawOf(street.direction));
  Run(1s);
  Tap(Key::E);
  ASSERT_TRUE(Reaches(State::CarStartEnter, 12s)) << "He is at " << player->body_pos.x << ", " << player->body_pos.z;
  EXPECT_TRUE(Reaches(State::InCar));
  EXPECT_EQ(player->parent_control, &car);
}

// On the hill the lowest corner of a long car lies below the street beside its middle. One whose own door is blocked
// steps out on the far side onto the street, whichever way the car points, and not into the hill, which he would fall
// through.
TEST_P(InTheStreet, OnTheSteepestStreetHeGetsOutOfALorryWhoseDoorIsBlockedOntoTheStreet) {
  const bake::Station spot = SteepestStreetSpot();
  const Vec3 middle = bake::terrain::OnStreet(spot.point);
  const auto height_above_the_street = [&] {
    return player->body_pos.y - bake::terrain::Height(player->body_pos.XZ());
  };
  for (const float turn : {0.f, 180.f}) {
    SCOPED_TRACE(turn);
    const float yaw = bake::YawOf(spot.direction) + turn;
    TravelTo({middle, yaw});
    CarControl& lorry = SpawnCar("Mammet", middle - kYard, yaw);
    SceneObject& wall = AddBlock(middle - kYard + Quat::FromEuler(0, yaw, 0) * Vec3{-1.5f, 1.5f, 0}, {0.2f, 3, 9});
    wall.SetLocalRotation(Quat::FromEuler(0, yaw, 0));
    player->SetParentControl(&lorry);
    Run(1500ms);
    Tap(Key::E);
    ASSERT_TRUE(Reaches(State::None));
    EXPECT_GT(height_above_the_street(), -0.05f) << "He is put into the hill.";
    ASSERT_TRUE(RunUntil([&] { return player->isCanMove(); }, 8s));
    Run(2s);
    EXPECT_TRUE(player->isAlive());
    EXPECT_NEAR(height_above_the_street(), 0, 0.3f);
    EXPECT_GT((lorry.body_rot_inv * (player->body_pos - lorry.body_pos)).x, 1) << "He is not on the far side.";
    wall.Destroy();
  }
}

/// On the steepest street, a driver of the car `name` gets out: pulled out `way`, or, for `Def`, leaving it to the
/// player, who takes the wheel from the seat beside him. Whether lying or standing, he is on the street beside it: not
/// in the air, and not inside the hill.
void InTheStreet::ExpectADriverOutOnTheStreet(std::string_view name, CarExitType way) {
  SCOPED_TRACE(name);
  const bake::Station spot = SteepestStreetSpot();
  const Vec3 middle = bake::terrain::OnStreet(spot.point);
  const float yaw = bake::YawOf(spot.direction);
  const Quat facing = Quat::FromEuler(0, yaw, 0);
  const auto above_the_street = [](Vec3 point) { return point.y - bake::terrain::Height(point.XZ()); };
  TravelTo({middle + facing * Vec3{0, 0, 6}, yaw + 180});
  CarControl& car = SpawnCar(name, middle - kYard, yaw);
  auto& driver = static_cast<PlayerControl&>(Spawn(ControlArray::Type::Human, middle - kYard + facing * Vec3{8, 0, 0}));
  InputControl::Create("Driver", InputControl::Type::Ai, &driver)->ai->InitAiCarTraffic();
  driver.SetParentControl(&car);
  Run(1s);
  if (way == CarExitType::Def) {
    player->SetParentControlV({.control = &car, .sitID = {false, 1}});
    Run(1s);
    ChooseOnWheel(Choice::Sit_f_l);
  } else {
    player->enterTo->SetSitTo(car, driver.enterTo->sit_data->sitID);
    player->enterTo->SetExitType(way);
  }
  ASSERT_TRUE(RunUntil([&] { return !driver.parent_control; }, 15s));
  float lowest = kInfinity, highest = -kInfinity;
  ASSERT_TRUE(RunUntil(
      [&] {
        const float hips = above_the_street(driver.animator->Bone(HumanBone::kHips)->Position());
        lowest = Min(lowest, hips);
        highest = Max(highest, hips);
        return driver.isCanMove();
      },
      10s));
  EXPECT_GT(lowest, 0) << "His hips went into the hill.";
  EXPECT_LT(highest, 1.5f) << "He was let go in the air.";
  Run(2s);
  EXPECT_NEAR(above_the_street(driver.body_pos), 0, 0.3f);
  ASSERT_TRUE(Reaches(State::InCar));
  Tap(Key::E);
  ASSERT_TRUE(RunUntil([&] { return player->isCanMove(); }, 10s));
  driver.SetEnabled(false);
  car.SetEnabled(false);
}

// Each in a car of its own, as a door left open stands in the next one's way.
TEST_P(InTheStreet, OnTheSteepestStreetAPulledOutDriverLiesOnTheStreet) {
  ExpectADriverOutOnTheStreet("Dunlin", CarExitType::OutOfCar_Kik);
  ExpectADriverOutOnTheStreet("Harrow", CarExitType::OutOfCar_UnderHands);
}

// Each car is put out of use where it stood, so that the second lorry stands up on the cars before it: its cab was
// higher than his exit clip looked down for the street, and he was let go 2.2 m above it.
TEST_P(InTheStreet, OnTheSteepestStreetADriverLeavingHisCarOrALorryUpOnOthersStandsOnTheStreet) {
  ExpectADriverOutOnTheStreet("Lexi", CarExitType::Def);
  ExpectADriverOutOnTheStreet("Mammet", CarExitType::Def);
  ExpectADriverOutOnTheStreet("Lexi", CarExitType::Def);
  ExpectADriverOutOnTheStreet("Mammet", CarExitType::Def);
}

// The wet sand above the waterline is still the beach: only the sea drowns.
TEST_P(InTheStreet, WhoStandsOrParksOnTheWetSandLives) {
  const auto& shore = bake::StreetPlan::Island().shore;
  const bake::ShorePoint& beach = *std::ranges::max_element(shore, {}, [](const bake::ShorePoint& point) {
    return point.profile.kind == bake::ShoreKind::kBeach ? point.profile.run : 0;
  });
  const float yaw = std::atan2(beach.foot.direction.x, beach.foot.direction.y) * kRadToDeg;
  // Shares of the way from the foot of the dry sand to the waterline.
  for (const float share : {0.8f, 0.9f, 0.97f}) {
    const Vec2 spot = beach.Out(beach.profile.width + beach.profile.run * share);
    for (const bool drives : {false, true}) {
      SCOPED_TRACE(testing::Message() << share << (drives ? " in a car" : " on foot"));
      TravelTo({FromXZ(spot, places::kSeaLevel + 1), yaw});
      ASSERT_TRUE(Near(player->body_pos.WithY(0), FromXZ(spot, 0), 1));
      if (drives) {
        player->SetParentControl(&SpawnCar("Lexi", player->body_pos - kYard, yaw));
        Run(500ms);
      }
      Run(3s);
      ASSERT_TRUE(player->isAlive());
      ASSERT_TRUE(Near(player->body_pos.WithY(0), FromXZ(spot, 0), 1));
      if (!drives) continue;
      player->ExitFromParent();
      ASSERT_TRUE(Reaches(State::None));
    }
  }
  // On into the sea, he drowns as off the quay, as soon as he stands in it.
  Cam::me->ResetRotation(Quat::FromEuler(0, yaw, 0));
  Press(Key::W);
  ASSERT_TRUE(RunUntil([&] { return player->isDead(); }, 15s));
  Release(Key::W);
  EXPECT_NEAR(DistanceBetween(player->body_pos.XZ(), beach.foot.point), beach.profile.width + beach.profile.run, 1);
  ExpectToWakeAtTheHospital();
}

// Whether he walks into it or jumps, he stays at the rim: its water is no floor.
TEST_P(InTheStreet, NobodyWalksOnThePoolsOrTheFountains) {
  struct Basin {
    std::string_view type;
    float across;  ///< Where he starts, beside the middle (m); a pool's parasols are in the way at 0.
  };
  for (const auto [type, across] : {Basin{"Pool", -2.5f}, Basin{"Fountain", 0}}) {
    SCOPED_TRACE(type);
    const auto& placements = bake::Scenery::Island().placements;
    const auto basin = std::ranges::find_if(placements, [&](const auto& each) { return each.type->name == type; });
    ASSERT_NE(basin, placements.end());
    const Quat turn = Quat::FromEuler(0, basin->euler.y, 0);
    const float rim = basin->type->size.z / 2;
    const Vec3 start = basin->position + turn * Vec3{across, 0, -rim - 3.5f};
    TravelTo({start, basin->euler.y});
    Press(Key::W);
    for (int jump = 0; jump < 4; ++jump) {
      Run(1s);
      Tap(Key::Space);
    }
    Run(1s);
    Release(Key::W);
    const Vec3 inside = turn.Inverse() * (player->body_pos - basin->position);
    EXPECT_LT(inside.z, -rim) << "he is on it, or went through";
    EXPECT_GT(inside.z, -rim - 1) << "he never reached it";
  }
}

// The posts of a porch stand out beyond the house's box: they stop him as its walls do, and so they stop the camera.
TEST_P(InTheStreet, NobodyWalksThroughThePostsOfAPorch) {
  constexpr Vec3 kLeftPost{-3.1f, 0, 6.9f};  // In the house's own frame, before its door.
  const auto& placements = bake::Scenery::Island().placements;
  const auto home = std::ranges::min_element(placements, {}, [](const bake::Placement& each) {
    return each.type->name == "Home" ? DistanceBetween(each.position, places::kHomeStart.position) : kFloatMax;
  });
  ASSERT_EQ(home->type->name, "Home");
  const Quat turn = Quat::FromEuler(0, home->euler.y, 0);
  const Vec3 post = home->position + turn * kLeftPost;
  TravelTo({home->position + turn * (kLeftPost + Vec3{-3, 0, 0}), home->euler.y + 90});  // Along the front.
  float nearest = kFloatMax;
  Press(Key::W);
  for (int frame = 0; frame < 180; ++frame) {
    RunFrames();
    nearest = Min(nearest, DistanceBetween(player->body_pos.XZ(), post.XZ()));
  }
  Release(Key::W);
  EXPECT_GT(nearest, 0.25f) << "he went through it";
  EXPECT_LT(nearest, 0.6f) << "he never reached it";
}

// From the back garden he goes down the side of the house, along its wall or down the middle, out past its front
// corner and beside the car to the pavement, steered by the mouse as a player steers, and nothing holds him up.
TEST_P(InTheStreet, FromTheBackGardenHeWalksDownTheSideOfTheHouseToThePavement) {
  constexpr float kMousePerDegree = 2, kClose = 0.6f;
  constexpr float kSideWall = 8.9f;  // Across the plot from the garden path; the hedge's face is 4.1 m beyond.
  // Across and along the home's plot, from its garden path, ahead towards the street.
  const auto at = [](float across, float along) {
    return places::kHome.position + places::kHome.Rotation() * Vec3{across, 0, along};
  };
  const SceneObject& eye = Cam::me->engineCam->Object();
  for (const float line : {kSideWall + 0.6f, kSideWall + 2}) {
    const Vec3 way[] = {at(line, -12), at(line, -7), at(8.3f, 1), at(8.3f, 7.5f)};
    TravelTo({at(line, -21.5f), places::kHome.yaw});
    Press(Key::W);
    int reached = 0;
    float least_moved = kFloatMax;  // In any second.
    Vec3 second_ago = player->body_pos;
    for (int frame = 0; frame < 20 * 60 && reached < std::ssize(way); ++frame) {
      const Vec3 to = way[reached] - player->body_pos;
      if (to.XZ().Length() < kClose) {
        ++reached;
        continue;
      }
      const float wanted = std::atan2(to.x, to.z) * kRadToDeg;
      MoveMouseBy({Clamp(AngleDifference(eye.Rotation().Euler().y, wanted) * kMousePerDegree, -20, 20), 0});
      RunFrames();
      if (frame % 60 == 59) {
        least_moved = Min(least_moved, DistanceBetween(player->body_pos.XZ(), second_ago.XZ()));
        second_ago = player->body_pos;
      }
    }
    Release(Key::W);
    const Vec3 stopped = places::kHome.Rotation().Inverse() * (player->body_pos - places::kHome.position);
    EXPECT_EQ(reached, std::ssize(way)) << line << " m across: stopped at " << testing::PrintToString(stopped);
    EXPECT_GT(least_moved, 1) << line << " m across: held up";
  }
}

}  // namespace
}  // namespace kestro
