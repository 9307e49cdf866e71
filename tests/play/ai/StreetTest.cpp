// What the player does to the island's traffic and people, and they to him.
#include <algorithm>

#include "StreetWatch.h"
#include "content/bake/city/plan/Polyline.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "game/actors/ControlTriggers.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/camera/hCamera.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/AI.h"
#include "game/ai/AI_Human_Traffic.h"
#include "game/ai/TrafficItem.h"
#include "game/ai/TrafficSpawner.h"
#include "game/ai/routes/AI_TrassaBlocks.h"
#include "game/ai/spawn/SpawnCar.h"
#include "game/character/PlayerControl.h"
#include "game/character/cars/PlayerEnterTo.h"
#include "game/core/time/nTime.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/physics/CarPh.h"
#include "harness/PlayTest.h"
#include "harness/Streets.h"

namespace kestro {
namespace {

using Pool = ControlArray::Type;

// Fixture for tests in which the player has the street almost to himself. GoAloneTo comes first
// and stops the spawners from filling it; after that SendCar and SendPedestrian bring in actors by
// hand, and the test runs frames and reads their state.
class Street : public PlayTest {
 protected:
  static constexpr places::Place kLane = places::kHarbour;  // Northbound, and straight for 80 m each way.

  void SetUp() override {
    Boot({.scene = "Misc"});
    player = StartPlaying(*this);
  }

  /// To a street on which there is only what the test puts there.
  void GoAloneTo(const places::Place& place) {
    // The limit drops to zero before the journey, so the spawners have nobody to add on arrival.
    // The tests' own cars come straight from the pool and their pedestrians from a direct spawn
    // call, which work all the same.
    for (const Pool type : {Pool::Car, Pool::Human}) TrafficSpawner::GetByType(type)->MaxCount = 0;
    TravelTo(*this, place);
    Run(1s);
  }
  /// In the lane, so far behind its spot.
  static CarControl& SendCar(float behind, std::string_view name = "Lexi") {
    // A traffic car is two actors: the vehicle, and a Worker who has the AI input and becomes the
    // car's child. Tests therefore reach the driver through child_controls.
    TrafficItem& car = *ControlArray::byType(Pool::Car)->GetOrCreateByName(name);
    Control& driver = *ControlArray::byType(Pool::Human)->GetOrCreateByName("Worker")->control;
    InputControl::Create("Driver", InputControl::Type::Ai, &driver)->ai->InitAiCarTraffic();
    driver.SetParentControl(car.control);
    // The offset runs along the world's back, not the place's own direction, which fits because
    // kLane heads north. SendCar(40) and SendCar(55) thus stand 15 m apart, the second behind the
    // first.
    car.PlaceAt(kLane.position + Vec3::kBack * behind, kLane.Rotation());
    return *car.control->ToCar();
  }
  /// In front of the player, and so far to his right, facing him.
  AI_Human_Traffic& SendPedestrian(float ahead, float aside = 0) const {
    // Up crossed with his facing gives his right, so a negative aside is to his left and a
    // negative ahead is behind him: (1, -1.2) is 1 m in front and 1.2 m to the left. With both at
    // zero there would be no direction to look in.
    const Vec3 offset = player->body_dir * ahead + Cross(Vec3::kUp, player->body_dir) * aside;
    return *TrafficSpawner::GetByType(Pool::Human)
                ->SpawnPedestrian({player->body_pos + offset, Quat::Looking(-offset)},
                                  TrafficSpawner::ignoreLikePlayer);
  }
  /// In the lane, at the place.
  static CarControl& SendCar(const places::Place& at, std::string_view name) {
    CarControl& car = SendCar(0, name);
    car.Object().Get<TrafficItem>()->PlaceAt(at.position, at.Rotation());
    return car;
  }
  /// So far back along the lane that ends with `block`, facing along it.
  static places::Place BackFrom(const AI_TrassaBlock& block, float back) {
    const AI_TrassaBlock* on = &block;
    // Goes back block by block while there is exactly one way in: with 20 m to go and a block of 8
    // m, 12 m remain on the one before. Where several ways meet, or none leads in, it stops and
    // measures the rest straight back from that block's end, even beyond its start.
    while (back > on->dist && on->in_blocks.size() == 1) {
      back -= on->dist;
      on = on->in_blocks.front();
    }
    return {on->pos_out3 - on->dir3 * back, bake::YawOf(on->dir)};
  }
  // Null when no car's centre is within half a metre of the place. Height does not count, as both
  // points are compared on the ground plane.
  static Ref<Control> CarAt(Vec3 place) {
    const auto found = std::ranges::find_if(Control::controls, [&](const Ref<Control>& actor) {
      return actor->ToCar() && DistanceBetween(actor->body_pos.XZ(), place.XZ()) < 0.5f;
    });
    return found == Control::controls.end() ? nullptr : *found;
  }

  Ref<PlayerControl> player;
};

TEST_F(Street, ACarStandsAtHomeAtTheStartAndOnComingBack) {
  Run(3s);
  const Ref<Control> car = CarAt(places::kHomeCar.position);
  ASSERT_TRUE(car);
  EXPECT_TRUE(Near(car->body_dir, places::kHomeCar.Rotation() * Vec3::kForward, 0.05f));
  // The car has to be seen gone in between; otherwise the last check could be met by the one that
  // stood there from the start.
  TravelTo(*this, KerbBeside(kLane));
  Run(4s);
  EXPECT_FALSE(CarAt(places::kHomeCar.position));
  TravelTo(*this, places::kHome);
  Run(3s);
  EXPECT_TRUE(CarAt(places::kHomeCar.position));
}

// People walk past on the pavement beside the car all day: one of them there must not keep the car away.
TEST_F(Street, APasserByInFrontOfTheDriveDoesNotKeepTheHomeCarAway) {
  TravelTo(*this, KerbBeside(kLane));
  Run(4s);
  ASSERT_FALSE(CarAt(places::kHomeCar.position));
  Control& passer_by = *ControlArray::byType(Pool::Human)->GetOrCreateByName("Worker")->control;
  // Three metres to the left of the parked car, as the car itself faces, and raised to the height
  // of the kerb.
  const Vec3 pavement = places::kHomeCar.position + places::kHomeCar.Rotation() * Vec3{-3, places::kKerbHeight, 0};
  passer_by.body->SetPose(pavement, {});
  passer_by.UpBodyInfo();
  TravelTo(*this, places::kHome);
  Run(3s);
  EXPECT_TRUE(CarAt(places::kHomeCar.position));
}

// Goes east in steps of 25 m and looks at the bays within 40 m of the camera at each stop. These
// reaches overlap, so parked counts meetings: a car seen from two stops counts twice.
TEST_F(Street, ParkedCarsStandAtTheirPlacesAlongTheWay) {
  int parked = 0;
  for (places::Place place = KerbBeside(places::kOldTown); place.position.x < 330; place.position.x += 25) {
    TravelTo(*this, place);
    Run(4s);
    for (const Ref<SpawnCar>& bay : SpawnCar::arr) {
      const float distance = hCamera::GetMinDist(bay->Object().Position());
      // Once a bay's state says that its car was created, the checks below demand that the car is
      // there, suits the bay, has nobody at its controls and stands still along the bay's
      // direction.
      if (bay->state != SpawnPoint::State::Created || distance > 40) continue;
      const Ref<Control> car = CarAt(bay->Object().Position());
      ASSERT_TRUE(car);
      EXPECT_TRUE(bay->CheckFilter(*car));
      EXPECT_FALSE(car->GetHandleInput());
      EXPECT_LT(car->linM, 0.1f);
      EXPECT_GT(Dot(car->body_dir, bay->Object().Forward()), 0.99f);
      ++parked;
    }
  }
  EXPECT_GE(parked, 3);
}

TEST_F(Street, CarsQueueForThePlayerAndDriveOnWhenHeStepsAside) {
  // He stands half a metre to the right of the lane's middle and faces south, where the cars come
  // from.
  GoAloneTo({kLane.position + Vec3::kRight * 0.5f, 180});
  CarControl &first = SendCar(40), &second = SendCar(55);
  int knocks = 0;
  for (CarControl* car : {&first, &second}) {
    // A knock is the beginning of a touch with a body that belongs to a car. A touch that merely
    // goes on, or one with something that has no body, adds nothing.
    car->CollisionEvent = [&](const Contact& contact, bool begins, SceneObject&) {
      knocks += begins && contact.other_body && contact.other_body->Object().GetAbove<CarControl>();
    };
  }
  const float health = player->live();
  // The car must first be under way, for one that did not start at all would pass the checks for
  // standing still as well.
  ASSERT_TRUE(RunUntil([&] { return first.linM > 5; }, 10s));
  Run(20s);
  EXPECT_LT(Max(first.linM, second.linM), 0.3f);
  // Distances run between centres along the lane: 2.8 to 6.2 m from the first car to the player,
  // and 4.5 to 6.5 m between the two cars.
  EXPECT_NEAR(player->body_pos.z - first.body_pos.z, 4.5f, 1.7f);
  EXPECT_NEAR(first.body_pos.z - second.body_pos.z, 5.5f, 1);
  EXPECT_EQ(player->live(), health);
  EXPECT_EQ(knocks, 0) << "The second car ran into the first";

  TravelTo(*this, KerbBeside(kLane));
  // The second car is the one to watch: it had the first in front of it, so its getting 10 m
  // beyond the spot shows that the queue has cleared.
  EXPECT_TRUE(RunUntil([&] { return second.body_pos.z > kLane.position.z + 10; }, 20s));
}

TEST_F(Street, ACarThatStoppedForThePlayerWaitsWhileHeWalksToItsDoor) {
  GoAloneTo({kLane.position + Vec3::kRight * 0.5f, 180});
  CarControl& car = SendCar(40);
  ASSERT_TRUE(RunUntil([&] { return car.linM > 5; }, 10s));
  ASSERT_TRUE(RunUntil([&] { return car.linM < 0.3f; }, 20s));
  // On the kerb he no longer blocks the lane, so the car is free to go. What must hold it is the
  // key press that follows, for as long as he takes to walk over.
  TravelTo(*this, KerbBeside(kLane));
  Tap(Key::E);
  EXPECT_TRUE(RunUntil([&] { return car.GetHandleInput() == player->input; }, 15s)) << "it drove off without him";
  // It pulled up a few metres short of him, so 8 m allows for that gap but not for a drive down
  // the street.
  EXPECT_LT(DistanceBetween(car.body_pos, kLane.position), 8) << "it was waiting where it stopped";
}

TEST_F(Street, ACarQueuesBehindALorryWithoutTouchingIt) {
  GoAloneTo({kLane.position + Vec3::kRight * 0.5f, 180});
  CarControl &lorry = SendCar(40, "Mammet"), &car = SendCar(55);
  int knocks = 0;
  car.CollisionEvent = [&](const Contact& contact, bool begins, SceneObject&) {
    knocks += begins && contact.other_body && contact.other_body->Object().GetAbove<CarControl>();
  };
  ASSERT_TRUE(RunUntil([&] { return lorry.linM > 5; }, 10s));
  Run(20s);
  EXPECT_LT(Max(lorry.linM, car.linM), 0.3f);
  EXPECT_EQ(knocks, 0);
  EXPECT_GT(lorry.body_pos.z - car.body_pos.z, 5.5f) << "The car stands no nearer than behind a saloon";
}

/// Where the right turn at a crossroads runs into the lane that goes straight on across it.
class AtAJoin : public Street {
 protected:
  /// The old town's: the turn from the east runs into the northbound lane.
  static constexpr Vec2 kOldTown{142.7f, -524.3f};
  /// The harbour's: the turn from the west runs into the southbound lane. It comes close to that lane well short of the
  /// join, where a car that stood just short of it would have its nose in the way of one turning in.
  static constexpr Vec2 kHarbour{727.3f, -215.7f};

  /// To the join nearest the point, with nobody about.
  void GoTo(Vec2 join) {
    const AI_TrassaBlocks& routes = *TrafficSpawner::RoutesOf(Pool::Car);
    // A join is a block with exactly two ways in. Any other block scores infinity, so the nearest
    // join wins even when plain blocks lie closer to the point.
    const AI_TrassaBlock& next = **std::ranges::min_element(routes.blocks, {}, [&](const auto& block) {
      return block->in_blocks.size() == 2 ? DistanceBetween(block->pos_in, join) : kInfinity;
    });
    // Of the two ways in, the one whose direction agrees better with the block after the join is
    // the lane straight on: the dot product is 1 without a bend and less for a turn. The remaining
    // one is the turn.
    main = *std::ranges::max_element(next.in_blocks, {}, [&](const auto* in) { return Dot(in->dir, next.dir); });
    turn = next.in_blocks.front() == main ? next.in_blocks.back() : next.in_blocks.front();
    GoAloneTo(KerbBeside(BackFrom(*main, 20)));
  }
  /// Counts the knocks between traffic cars.
  void CountKnocks(CarControl& car) {
    car.CollisionEvent = [this](const Contact& contact, bool begins, SceneObject&) {
      knocks += begins && contact.other_body && contact.other_body->Object().GetAbove<CarControl>();
    };
  }
  /// Whether the car has come through the join.
  bool isPast(const Control& car) const {
    // Measured from the join along the block that follows it. Both ways in lead there, so one test
    // serves the car on the lane and the car turning in.
    return Dot(car.body_pos.XZ() - main->pos_out, main->out_blocks.front()->dir) > 5;
  }

  // Both pointers are null until GoTo has run, and isPast and the starting places of the cars
  // depend on them.
  const AI_TrassaBlock* main = nullptr;
  const AI_TrassaBlock* turn = nullptr;
  int knocks = 0;
};

TEST_F(AtAJoin, ACarTurningInWaitsForOneThatComesAlongTheLaneItJoins) {
  GoTo(kOldTown);
  // They would reach the join together.
  constexpr float kBack = 30;
  CarControl &along = SendCar(BackFrom(*main, kBack), "Lexi"), &turning = SendCar(BackFrom(*turn, kBack), "Vesper");
  for (CarControl* car : {&along, &turning}) CountKnocks(*car);
  ASSERT_TRUE(RunUntil([&] { return isPast(along) && isPast(turning); }, 30s)) << "one of them stands";
  EXPECT_EQ(knocks, 0);
  // If the car turning in is the later one, it has only just got 5 m past the join at this moment,
  // so the other must by now be more than 10 m past it.
  EXPECT_GT(Dot(along.body_pos.XZ() - turning.body_pos.XZ(), main->out_blocks.front()->dir), 5)
      << "the car turning in went first";
}

TEST_F(AtAJoin, ACarOnTheLaneStandsClearOfTheWayOfOneThatHasBegunToTurnIn) {
  GoTo(kHarbour);
  CarControl &turning = SendCar(BackFrom(*turn, 12), "Vesper"), &along = SendCar(BackFrom(*main, 8), "Lexi");
  for (CarControl* car : {&along, &turning}) CountKnocks(*car);
  // The longer way is the turning car's: 12 m to the join and 5 m beyond. Ten seconds are enough
  // for that unless one of them stands waiting.
  EXPECT_TRUE(RunUntil([&] { return isPast(along) && isPast(turning); }, 10s)) << "they waited for each other";
  EXPECT_EQ(knocks, 0);
}

TEST_F(AtAJoin, ACarQueuesInATurnBehindOneThatStandsInIt) {
  GoTo(kOldTown);
  CarControl &standing = SendCar(BackFrom(*turn, 9), "Lexi"), &coming = SendCar(BackFrom(*turn, 30), "Vesper");
  CountKnocks(coming);
  // Twenty seconds at 60 frames each. The velocity has to be taken away anew in every frame,
  // because the driver in the standing car goes on driving.
  for (int frame = 0; frame < 20 * 60; ++frame) {
    standing.body->SetVelocity({});  // As if for somebody in front of it.
    RunFrames();
  }
  EXPECT_EQ(knocks, 0) << "it ran into the car in front";
  EXPECT_LT(coming.linM, 0.3f);
  // They set out 21 m apart along the turn, so less than 12 m shows that the second car drew up to
  // the first.
  EXPECT_LT(DistanceBetween(coming.body_pos, standing.body_pos), 12) << "it stopped well short";
}

TEST_F(Street, ACarGoesRoundSomebodyLyingDeadInItsLaneWithoutTouchingHim) {
  GoAloneTo(KerbBeside(kLane));
  Control& body = *ControlArray::byType(Pool::Human)->GetOrCreateByName("Worker")->control;
  body.Object().Get<TrafficItem>()->PlaceAt(kLane.position, kLane.Rotation());
  Run(1s);
  // He gets a second on his feet and three more to fall. Where he lies is read after that and the
  // car is sent last, so his own fall cannot be taken for a push.
  body.SetLive(0);
  Run(3s);
  const Vec3 lying = body.body_pos, along = kLane.Rotation() * Vec3::kForward;
  ASSERT_LT(DistanceBetween(lying.XZ(), kLane.position.XZ()), 1) << "he does not lie squarely in the lane";
  const CarControl& car = SendCar(40);
  EXPECT_TRUE(RunUntil([&] { return Dot(car.body_pos - lying, along) > 8; }, 40s)) << "it stands behind him";
  EXPECT_LT(DistanceBetween(body.body_pos.XZ(), lying.XZ()), 0.5f) << "it pushed him aside";
}

TEST_F(Street, ANewCarKeepsClearOfCarsThatStandNearOrDriveAtIt) {
  GoAloneTo(KerbBeside(kLane));
  const TrafficSpawner& spawner = *TrafficSpawner::GetByType(Pool::Car);
  // With the street empty this is the spawner's free choice, and each case below asks whether it
  // still makes it with another car about. That rests on its choosing the same point again when
  // nothing stands against it.
  const std::optional<TrafficSpawner::Pose> free = spawner.ChooseSpawnPoint();
  ASSERT_TRUE(free);
  const Vec3 along = free->rotation * Vec3::kForward;
  CarControl& other = *ControlArray::byType(Pool::Car)->GetOrCreateByName("Lexi")->control->ToCar();
  // A car standing 8 m behind the point keeps a new one away, and one standing at 12 m does not.
  // At 12 m it does so when it drives towards the point at 8 m/s, but not when it drives away.
  const struct {
    float behind, speed;
    bool leaves_room;
  } cases[] = {{8, 0, false}, {12, 0, true}, {12, 8, false}, {12, -8, true}};
  for (const auto& c : cases) {
    other.Align(free->position - along * c.behind, free->rotation, 8);
    RunFrames();
    // Set after the frame and just before the choice, so that no physics step can change the speed
    // in between.
    other.body_linearW = along * c.speed;
    const std::optional<TrafficSpawner::Pose> chosen = spawner.ChooseSpawnPoint();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(Near(chosen->position, free->position, 0.1f), c.leaves_room) << c.behind << " m behind at " << c.speed;
  }
}

TEST_F(Street, ACarWhoseButtonsAreNotPressedDoesNotMove) {
  // He stands at the kerb and gives the car no cause to wait, so what holds it can only be the
  // button.
  GoAloneTo({KerbBeside(kLane).position, 180});
  const CarControl& car = SendCar(20);
  InputControl& driver = *car.child_controls.at(0)->input;
  const Vec3 start = car.body_pos;
  for (int frame = 0; frame < 300; ++frame) {
    RunFrames();
    // Taken back after each frame, since the driver's AI is still at work and may press it again.
    driver.buts->SetValExternal(InputBut::But::Car_Gaz, 0);
  }
  EXPECT_TRUE(Near(car.body_pos, start, 0.2f));
}

TEST_F(Street, TrafficKeepsToTownSpeedOnAnOpenStreet) {
  GoAloneTo(KerbBeside(kLane));
  for (const std::string_view name : {"Lexi", "Vesper"}) {
    SCOPED_TRACE(name);
    // The car before it is out of the way by now: 15 s at 31 km/h are 129 m, less what it loses in
    // pulling away, while this one starts 60 m short of the place.
    CarControl& car = SendCar(60, name);
    float fastest = 0;
    for (int frame = 0; frame < 15 * 60; ++frame) {
      RunFrames();
      // The lane runs north, so z is the speed along it. The peak shows a car that overshoots and
      // the last value one that slows down again; both must lie between 27 and 35 km/h.
      fastest = Max(fastest, car.body_linear.z * kMpsToKmh);
    }
    std::printf("%s: fastest %.1f km/h, then %.1f\n", name.data(), fastest, car.body_linear.z * kMpsToKmh);
    EXPECT_NEAR(fastest, 31, 4);
    EXPECT_NEAR(car.body_linear.z * kMpsToKmh, 31, 4);
  }
}

TEST_F(Street, ATrafficCarDrivesOnWithoutRoutesOrAnEyeForWhatIsAhead) {
  GoAloneTo(KerbBeside(kLane));
  TrafficSpawner::GetByType(Pool::Car)->blocks = nullptr;
  CarControl& car = SendCar(20);
  car.triggers->Destroy();
  // The triggers are gone from the car once a frame has passed. The start is read after that, so
  // the distance belongs wholly to driving without them.
  RunFrames();
  ASSERT_FALSE(car.triggers);
  const Vec3 start = car.body_pos;
  Run(5s);
  EXPECT_GT(DistanceBetween(car.body_pos, start), 1) << "It still has its foot on the gas";
}

TEST_F(Street, APulledOutDriverWalksOffToThePavementAndThePlayerKeepsTheCar) {
  GoAloneTo({kLane.position, 180});
  CarControl& car = SendCar(5);
  // Taken while he still sits in the car, so that he can be followed after he has been pulled out
  // of it.
  const Ref<Control> driver = car.child_controls.at(0);
  Run(1s);
  player->enterTo->SetSitTo(car, {true, 1});
  ASSERT_TRUE(RunUntil([&] { return car.GetHandleInput() == player->input; }, 15s));
  EXPECT_TRUE(driver->input->ai->isHumanTraffic());
  driver->AdditionalyViewDistance = 1;  // Nobody walks unless he counts as seen.
  // On his way he passes the car's camera, but never a step in front of it, where he would fill the picture.
  float nearest_seen = kInfinity;
  EXPECT_TRUE(RunUntil(
      [&] {
        const nNode::mTr& eye = Cam::me->last_set_tr.tr;
        const float half_height = std::tan(Cam::me->last_set_tr.fov_y * kDegToRad / 2),
                    half_width = half_height * 16 / 9;
        // His feet, middle and head are tried one by one, since one of them can be in the picture
        // while the others are outside it.
        for (const float up : {0.3f, 0.9f, 1.6f}) {
          // Turned into the camera's own axes, with z ahead. A point is in the picture when its
          // offsets are smaller than its depth times the half extents: a view of 60 degrees gives
          // 0.58 up and 1.03 sideways for each metre, so at 2 m it reaches 2.05 m to either side.
          const Vec3 seen = eye.rot.Inverse() * (driver->body_pos + Vec3::kUp * up - eye.pos);
          if (seen.z > 0 && std::abs(seen.x) < seen.z * half_width && std::abs(seen.y) < seen.z * half_height)
            nearest_seen = Min(nearest_seen, seen.Length());
        }
        return DepthInRoad(driver->body_pos.XZ()) < -2;
      },
      30s));
  // Stays at infinity, and so passes, when he did not come into the picture on his way.
  EXPECT_GT(nearest_seen, 1.9f);

  Hold(Key::W, 2s);
  EXPECT_GT(car.linM, 5);
}

TEST_F(Street, APunchedPedestrianFightsBack) {
  GoAloneTo(KerbBeside(kLane));
  AI_Human_Traffic& mind = SendPedestrian(2);
  const Ref<Control> pedestrian = mind.input->current;
  // The player's health is noted before the punch, so a blow that he takes while he is still
  // hitting counts as fighting back too.
  const float health = pedestrian->live(), own_health = player->live();
  Press(Key::Mouse0);
  ASSERT_TRUE(RunUntil([&] { return pedestrian->live() < health; }, 5s));
  Release(Key::Mouse0);
  EXPECT_TRUE(RunUntil([&] { return player->live() < own_health; }, 20s));
}

// What one call of FistFight measured. The health lost adds up across the player's refills, so it
// can exceed what he started with; all_down stays false when the time runs out first.
struct Bout {
  float seconds = 0;
  float health_lost = 0;
  int blows_landed = 0;  ///< By the player.
  bool all_down = false;
};

/// The player holds his fists up against pedestrians who fight him, until all of them are down. He is never let die, so
/// that what they would have cost him is known whoever wins.
Bout FistFight(GameDriver& game, PlayerControl& player, std::initializer_list<AI_Human_Traffic*> opponents) {
  constexpr float kHealthKeptAbove = 30;
  std::vector<Ref<Control>> bodies;
  std::vector<float> health;
  for (AI_Human_Traffic* mind : opponents) {
    mind->StartFight(*player.input);
    bodies.push_back(mind->input->current);
    health.push_back(bodies.back()->live());
  }
  Bout bout;
  float own = player.live();
  const float start = nTime::GameThisFrame;
  game.Press(Key::Mouse0);
  bout.all_down = game.RunUntil(
      [&] {
        for (size_t i = 0; i < bodies.size(); ++i) {
          // Any drop since the last look is one blow, whatever its size, and two that land between
          // looks count once.
          bout.blows_landed += bodies[i]->live() < health[i];
          health[i] = bodies[i]->live();
        }
        // The loss is counted before the refill, and own is read again after it, so the added 50
        // does not distort the sum. A blow from 40 down to 25 adds 15 and he is lifted to 75; the
        // next loss is then reckoned from 75.
        bout.health_lost += Max(own - player.live(), 0);
        if (player.live() < kHealthKeptAbove) player.SetLive(player.live() + 50);
        own = player.live();
        return std::ranges::all_of(bodies, &Control::isDead);
      },
      60s);
  game.Release(Key::Mouse0);
  // Game time runs in milliseconds here.
  bout.seconds = (nTime::GameThisFrame - start) / 1000;
  // Leaves the street ready for the next bout: the beaten go back to the pool, the player gets his
  // full health, and a second passes before anybody new is sent.
  for (const Ref<Control>& body : bodies) body->Object().Get<TrafficItem>()->MoveToCache();
  player.SetLive(Control::kStartHealth);
  game.Run(1s);
  return bout;
}

// Against one he needs several seconds and a few blows, and comes out of it standing; three, on the whole, beat him.
TEST_F(Street, WithHisFistsThePlayerBeatsOnePedestrianButNotThree) {
  constexpr int kBoutsWithOne = 3, kBoutsWithThree = 12;
  GoAloneTo(KerbBeside(kLane));
  const Vec3 spot = player->body_pos;
  // A fight may carry him along the street, so each bout starts again from the same spot. He keeps
  // the way he faces, and SendPedestrian goes by that, so the opponents still stand in front of
  // him.
  const auto step_back = [&] {
    player->body->SetPose(spot, player->body_rot);
    player->UpBodyInfo();
  };
  for (int i = 0; i < kBoutsWithOne; ++i) {
    step_back();
    const Bout bout = FistFight(*this, *player, {&SendPedestrian(2)});
    SCOPED_TRACE(Format("{:.1f} s, {} blows, {:.0f} health lost", bout.seconds, bout.blows_landed, bout.health_lost));
    EXPECT_TRUE(bout.all_down);
    EXPECT_GE(bout.seconds, 2);
    EXPECT_GE(bout.blows_landed, 3);
    EXPECT_LE(bout.blows_landed, 9);
    EXPECT_LT(bout.health_lost, Control::kStartHealth) << "He would have lost";
  }
  float lost_to_three = 0;
  for (int i = 0; i < kBoutsWithThree; ++i) {
    step_back();
    // One comes from 2 m straight ahead, the others from 1 m ahead and 1.2 m to either side, which
    // is about 1.6 m away.
    lost_to_three +=
        FistFight(*this, *player, {&SendPedestrian(2), &SendPedestrian(1, -1.2f), &SendPedestrian(1, 1.2f)})
            .health_lost;
  }
  // Judged by the mean of twelve bouts, because a single one may go either way.
  EXPECT_GT(lost_to_three / kBoutsWithThree, Control::kStartHealth) << "On average he would have outlived three";
}

// Seen from behind him, an opponent who squares up to the player stands on the camera's line, and the player's own back
// would hide the fight.
TEST_F(Street, InAFistFightTheOpponentIsSeenPastThePlayer) {
  GoAloneTo(KerbBeside(kLane));
  AI_Human_Traffic& mind = SendPedestrian(2);
  PlayerControl& opponent = *mind.input->current.As<PlayerControl>();
  // Whether the player's body covers this part of the opponent: one of 21 points between his hips
  // and head lies nearer than body_radius to the line from the camera to the part.
  const auto hidden = [&](HumanBone part, float body_radius) {
    const Vec3 eye = Cam::me->last_set_tr.tr.pos, seen = opponent.animator->Bone(part)->Position();
    const Vec3 hips = player->animator->Bone(HumanBone::kHips)->Position(),
               head = player->animator->Bone(HumanBone::kHead)->Position();
    constexpr int kPlaces = 20;
    for (int i = 0; i <= kPlaces; ++i) {
      const Vec3 on_him = Lerp(hips, head, static_cast<float>(i) / kPlaces);
      // How far along the line of sight it comes closest to this point, held between camera and
      // part so that a body behind either end is not projected onto the line. With the part 4 m
      // away and the point 3 m along and 0.1 m aside, this is 0.75; the distance is 0.1 m and the
      // part is hidden.
      const float along = Clamp01(Dot(on_him - eye, seen - eye) / (seen - eye).LengthSquared());
      if (DistanceBetween(on_him, Lerp(eye, seen, along)) < body_radius) return true;
    }
    return false;
  };
  constexpr float kHeadRadius = 0.15f, kChestRadius = 0.25f;
  mind.StartFight(*player->input);
  Press(Key::Mouse0);
  int pictures = 0, unseen = 0;
  for (int frame = 0; frame < 6 * 60 && opponent.isAlive(); ++frame) {
    RunFrames();
    // The view takes a second to come round over his shoulder.
    if (frame < 60 || DistanceBetween(player->body_pos, opponent.body_pos) > 1.5f) continue;
    ++pictures;
    // The opponent counts as unseen when head and chest are both covered; one of them in sight is
    // enough to follow the fight.
    unseen += hidden(HumanBone::kHead, kHeadRadius) && hidden(HumanBone::kChest, kChestRadius);
  }
  Release(Key::Mouse0);
  // A share of very few pictures would say little, so the two must have been close together for
  // more than a second in all. Of 300 pictures, fewer than 60 may then show only his back.
  ASSERT_GT(pictures, 60);
  EXPECT_LT(unseen, pictures / 5) << unseen << " of " << pictures << " pictures show only his back";
}

// He turns on whoever is within reach, and the view comes round with him when that opponent stands out of the picture.
TEST_F(Street, AnOpponentBesideOrBehindHimIsBroughtIntoThePicture) {
  GoAloneTo(KerbBeside(kLane));
  const Vec3 spot = player->body_pos;
  const Quat facing = player->body_rot;
  for (const Vec2 place : {Vec2{1.6f, 0}, Vec2{1.2f, -2.5f}, Vec2{-1.2f, -2.5f}, Vec2{0, -3}}) {  // (right, ahead)
    // The facing is restored along with the spot, because he has turned to the last opponent and
    // the next place is reckoned from the way his body points.
    player->body->SetPose(spot, facing);
    player->UpBodyInfo();
    Run(1s);
    // The pair holds right before ahead, while the helper takes ahead first. {1.2, -2.5} is
    // therefore 2.5 m behind him and 1.2 m to his right.
    AI_Human_Traffic& mind = SendPedestrian(place.y, place.x);
    Control& opponent = *mind.input->current;
    mind.StartFight(*player->input);
    Press(Key::Mouse0);
    Run(1.5s);
    const Vec3 seen = Cam::me->last_set_tr.tr.rot.Inverse() * (opponent.body_pos - Cam::me->last_set_tr.tr.pos);
    const float half_width = std::tan(Cam::me->last_set_tr.fov_y * kDegToRad / 2) * 16 / 9;
    EXPECT_GT(seen.z, 0) << testing::PrintToString(place);
    // In the middle four fifths of the picture's width, not just at its edge. For a view of 60
    // degrees that is 0.82 m to either side for each metre of depth.
    EXPECT_LT(std::abs(seen.x), seen.z * half_width * 0.8f) << testing::PrintToString(place);
    Release(Key::Mouse0);
    opponent.Object().Get<TrafficItem>()->MoveToCache();
    Run(1s);
  }
}

TEST_F(Street, EveryKindOfPedestrianLandsABlowFromWhereHeStops) {
  constexpr float kBeyondMostBlows = 1.7f;  // Where he would wait, were he not to step in.
  GoAloneTo(KerbBeside(kLane));
  const Vec3 position = player->body_pos + player->body_dir * kBeyondMostBlows;
  int kinds = 0;
  for (const ControlArray::ItemPtr& kind : ControlArray::byType(Pool::Human)->controls) {
    const Ref<TrafficItem> item = ControlArray::byType(Pool::Human)->GetOrCreateByName(kind->name);
    if (!item || !TrafficSpawner::ignoreLikePlayer(*item->control)) continue;
    SCOPED_TRACE(kind->name);
    ++kinds;
    item->PlaceAt(position, Quat::Looking(-player->body_dir));
    // The spawner's call takes no kind, so the mind is made by hand here, much as SendCar does for
    // a driver.
    InputControl::Create(kind->name, InputControl::Type::Ai, item->control)
        ->ai->InitAiHumanTraffic()
        .StartFight(*player->input);
    // Set afresh for each kind, so that blows from the one before do not count for this one.
    player->SetLive(100);
    EXPECT_TRUE(RunUntil([&] { return player->live() < 100; }, 20s));
    item->MoveToCache();
    Run(1s);
  }
  // Keeps the test from passing with hardly anybody tried, should the filter refuse most kinds.
  EXPECT_GE(kinds, 5);
}

TEST_F(Street, AFighterWhoseOpponentWasRetiredTurnsOnThePlayer) {
  GoAloneTo(KerbBeside(kLane));
  AI_Human_Traffic &fighter = SendPedestrian(8), &opponent = SendPedestrian(14);
  fighter.StartFight(*opponent.input);
  Run(1s);
  // Sent back to the pool in the middle of the fight, so the fighter loses his opponent without
  // having beaten him.
  opponent.input->current->Object().Get<TrafficItem>()->MoveToCache();
  const float health = player->live();
  EXPECT_TRUE(RunUntil([&] { return player->live() < health; }, 20s));
}

TEST_F(Street, APedestrianBehindTheCameraWalksOn) {
  constexpr float kBehind = 12;  // Well behind the camera, which follows a few metres behind the player.
  GoAloneTo(KerbBeside(kLane));
  Control& pedestrian = *SendPedestrian(-kBehind).input->current;
  Run(1s);
  // Makes sure that he is out of view to begin with, or his walking would show nothing about
  // people behind the camera.
  ASSERT_FALSE(pedestrian.is_view_visibled_in_cam);
  const Vec3 start = pedestrian.body_pos;
  Run(10s);
  EXPECT_GT(DistanceBetween(start, pedestrian.body_pos), 2);
}

TEST_F(Street, APanickingPedestrianRunsAndForgetsThePavement) {
  GoAloneTo(KerbBeside(kLane));
  AI_Human_Traffic& mind = SendPedestrian(10);
  Control& pedestrian = *mind.input->current;
  pedestrian.AdditionalyViewDistance = 1;
  mind.IsPanic = true;
  mind.SetMoveSpeed(20);
  float run = 0, furthest_off = 0;
  for (int second = 0; second < 20; ++second) {
    const Vec3 before = pedestrian.body_pos;
    Run(1s);
    // Added up second by second, since somebody who runs to and fro may end near where he began.
    // More than 40 m in 20 s is over 2 m/s on average.
    run += DistanceBetween(before, pedestrian.body_pos);
    // Above zero on the carriageway and below it on the pavement, so the largest value tells
    // whether he left the pavement at one of these looks.
    furthest_off = Max(furthest_off, DepthInRoad(pedestrian.body_pos.XZ()));
  }
  EXPECT_GT(run, 40);
  EXPECT_GT(furthest_off, 0);
}

}  // namespace
}  // namespace kestro
