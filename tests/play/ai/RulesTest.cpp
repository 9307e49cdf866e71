// The rules of traffic, one actor at a time, away from the city.
#include "engine/platform/Files.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/MeshRenderer.h"
#include "game/actors/camera/hCamera.h"
#include "game/ai/AI.h"
#include "game/ai/AI_Car_Traffic.h"
#include "game/ai/NavMeshManager.h"
#include "game/ai/routes/AI_Trassa.h"
#include "game/ai/routes/WayPoint.h"
#include "game/ai/spawn/SpawnCar.h"
#include "game/ai/spawn/SpawnHuman.h"
#include "game/vehicles/CarControl.h"
#include "harness/YardTest.h"

namespace kestro {
namespace {

using Pool = ControlArray::Type;

class Yard : public YardTest {
 protected:
  void SetUp() override { EnterYard(); }

  static TrafficItem& ItemOf(const Control& actor) { return *actor.Object().Get<TrafficItem>(); }
  // The driver gets his controller and traffic mind while standing 5 m beside the car, and is
  // seated last. Tests reach him through child_controls.
  static Control& SpawnCarWithDriver(Vec3 position) {
    Control &car = Spawn(Pool::Car, position), &driver = Spawn(Pool::Human, position + Vec3::kRight * 5);
    InputControl::Create("Driver", InputControl::Type::Ai, &driver)->ai->InitAiCarTraffic();
    driver.SetParentControl(&car);
    return car;
  }
};

TEST_F(Yard, ActorsAreRetiredWhenFarOrLeftBehind) {
  // The same 75 m is borne at z = 75, but behind, at -75, only for a while: still there at 2.1 s,
  // gone by 6.1 s. At 105 he goes before the first check, while the held one stays even at 115.
  const struct {
    float z;  // Pedestrians have a ring of 30 m.
    bool held, stays_2s, stays_6s;
  } cases[] = {{-40, false, true, true},
               {75, false, true, true},
               {-75, false, true, false},
               {105, false, false, false},
               {115, true, true, true}};
  std::vector<Ref<TrafficItem>> items;
  for (const auto& spot : cases) {
    items.emplace_back(ItemOf(Spawn(Pool::Human, {0, 0, spot.z})))->holdNotBackToCach = spot.held;
  }
  Run(2.1s);
  for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->IsEnabled(), cases[i].stays_2s) << cases[i].z;
  Run(4s);
  for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->IsEnabled(), cases[i].stays_6s) << cases[i].z;
}

TEST_F(Yard, ARetiredCarTakesItsDriverAlongAndHisControllerGoes) {
  Control& car = SpawnCarWithDriver({5, 0.7f, 10});
  RunFrames(5);
  // Both Refs are taken while he sits in the car, as retiring it clears parent_control. The
  // controller's Ref is not reset here, so it reads false only because the controller is gone.
  const Ref<Control> driver = car.child_controls.at(0);
  const Ref<InputControl> controller = driver->input;
  ItemOf(car).MoveToCache();
  RunFrames();
  EXPECT_FALSE(controller);
  EXPECT_FALSE(driver->parent_control);
  EXPECT_FALSE(car.Object().IsActive());
  EXPECT_EQ(ControlArray::byType(Pool::Human)->free_items.back(), &ItemOf(*driver));
}

TEST_F(Yard, ADeadDriverLetsGoOfTheWheelAndOfTheGas) {
  Control& car = SpawnCarWithDriver({5, 0.7f, 10});
  const InputBut& buttons = *car.child_controls.at(0)->input->buts;
  Run(1s);
  EXPECT_TRUE(buttons.move2point.enabled);
  EXPECT_FLOAT_EQ(buttons.GetVal(InputBut::But::Car_Gaz), 0.3f);
  car.child_controls[0]->SetLive(0);
  // He may slump onto the gas at first, so the buttons are read only once that has had six seconds
  // to pass.
  Run(6.1s);
  EXPECT_FALSE(buttons.move2point.enabled);
  EXPECT_NE(buttons.GetVal(InputBut::But::Car_Left), 0);
  EXPECT_EQ(buttons.GetVal(InputBut::But::Car_Gaz), 0);
}

TEST_F(Yard, ACarHeldUpStandsOnItsHandbrakeAndWaitsLongerForAPedestrianThanForACar) {
  constexpr float kLateness = 0.25f;  // Till the car's sensor has let go and its next decision has come (s).
  // With kLateness added, the upper bounds are 1.75 s behind a car and 3.75 s behind a pedestrian.
  const struct {
    Pool obstacle;
    float ahead, least_wait, most_wait;
  } cases[] = {{Pool::Car, 5, 0.5f, 1.5f}, {Pool::Human, 4, 1.5f, 3.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.obstacle == Pool::Car ? "Behind a car" : "Behind a pedestrian");
    Control& car = SpawnCarWithDriver({5, 0.7f, 10});
    Control& obstacle = Spawn(c.obstacle, {5, 0.7f, 10 + c.ahead});
    const InputBut& buttons = *car.child_controls.at(0)->input->buts;
    Run(1s);
    EXPECT_EQ(buttons.GetVal(InputBut::But::Car_Gaz), 0);
    EXPECT_EQ(buttons.GetVal(InputBut::But::Car_Tormoz), 0);
    EXPECT_EQ(buttons.GetVal(InputBut::But::Car_HandBreak), 1);

    PutAt(obstacle, {-50, 0.7f, 150});
    int frames = 0;
    // 300 frames are 5 s, beyond both upper bounds, so a car that never sets off fails the check
    // on most_wait instead of looping for ever.
    while (buttons.GetVal(InputBut::But::Car_Gaz) == 0 && frames < 300) {
      RunFrames();
      ++frames;
    }
    const float waited = frames * timing::kPhysicsStep;
    EXPECT_GE(waited, c.least_wait);
    EXPECT_LE(waited, c.most_wait + kLateness);
    // Both go back to their pools, because the next case spawns its car on the same spot.
    ItemOf(car).MoveToCache();
    ItemOf(obstacle).MoveToCache();
    Run(1s);
  }
}

TEST_F(Yard, ThePlayerWalksRoundACarToItsDoor) {
  Control& car = Spawn(Pool::Car, {-2.5f, 0.7f, 0});
  Run(1s);
  player->enterTo->SetSitTo(car, {true, 1});
  EXPECT_TRUE(RunUntil([&] { return CarState() == PlayerInCar::CarState::InCar; }, 10s));
  // No mesh may keep an owner once he is seated and the walk is over.
  EXPECT_TRUE(NavMeshManager::Instance()->_navMeshesWithOwners.empty());
}

TEST_F(Yard, AnOwnerHasOneNavigationMeshAndSharesOthers) {
  NavMeshManager& meshes = *NavMeshManager::Instance();
  SceneObject &first = SceneObject::Create("First"), &second = SceneObject::Create("Second");
  const Vec3 here = kYard, there = kYard + Vec3{30, 0, 0}, beyond = kYard + Vec3{60, 0, 0};
  meshes.CreateNavMesh(here, first);
  // An owner's second mesh replaces its first, so the first place is no longer covered.
  meshes.CreateNavMesh(there, first);
  EXPECT_FALSE(meshes.IsHaveNavMesh(here));

  meshes.CreateNavMesh(beyond, second);
  // The first owner's mesh already covers this place, so the second shares it and keeps its own at
  // beyond, which a newly built mesh would have replaced.
  meshes.CreateNavMesh(there, second);
  EXPECT_TRUE(meshes.IsHaveNavMesh(there));
  EXPECT_TRUE(meshes.IsHaveNavMesh(beyond));
  EXPECT_FALSE(meshes._plane->IsActive());
}

TEST_F(Yard, AParkingPlaceFillsOnceWithACarThatFitsItsRecord) {
  SceneObject& object = SceneObject::Create("Place");
  object.SetPosition(hCamera::firstCamPos.WithY(0) + Vec3{0, 0, 60});
  kestro::SpawnCar& place = object.Add<kestro::SpawnCar>();
  const Bytes dear_sports_car = {0, 60, 150, 1, 0, 0, 0, 2};
  place.LoadIt(dear_sports_car);
  // Seven bytes are one short of a record. The refused load must leave the earlier record whole,
  // which SaveIt shows.
  EXPECT_THROW(place.LoadIt(Bytes(7, 1)), std::runtime_error);
  EXPECT_EQ(place.SaveIt(), dear_sports_car);

  SceneObject::Create("Starts the stepping").Add<SpawnHuman>();
  place.state = SpawnPoint::State::WillCreate;
  Run(5s);
  // Comparing the whole list checks the count as well as the name: a second car within 3 m would
  // fail it, and the 5 s leave time for one to appear.
  std::vector<std::string> parked;
  for (const Ref<Control>& actor : Control::controls) {
    if (DistanceBetween(actor->body_pos, object.Position()) < 3) parked.push_back(actor->Name());
  }
  EXPECT_EQ(parked, std::vector<std::string>{"Vesper"});

  place.LoadIt(Bytes{0, 0, 255, 3, 0, 0, 0, 0});
  EXPECT_EQ(ControlArray::byType(Pool::Car)->GetBestIndexToCreate([&](Control& car) { return place.CheckFilter(car); }),
            -1)
      << "An unknown rule rejects every car";
}

TEST_F(Yard, APlaceTakesNoDeadActor) {
  kestro::SpawnCar& bay = SceneObject::Create("Bay").Add<kestro::SpawnCar>();
  bay.LoadIt(Bytes{0, 0, 255, 0, 0, 0, 0, 0});
  const SpawnHuman& corner = SceneObject::Create("Corner").Add<SpawnHuman>();
  for (const Pool type : {Pool::Car, Pool::Human}) {
    const auto fits = [&](Control& actor) {
      return type == Pool::Car ? bay.CheckFilter(actor) : corner.CheckFilter(actor);
    };
    Control& actor = Spawn(type, hCamera::firstCamPos.WithY(0) + Vec3{0, 0, 20});
    // The living actor has to fit first; only SetLive comes between the two checks, so the later
    // refusal is due to death.
    EXPECT_TRUE(fits(actor)) << actor.Name();
    actor.SetLive(0);
    EXPECT_FALSE(fits(actor)) << actor.Name();
  }
}

TEST_F(Yard, ATrackIsAFlatRibbonOnTheMiniMap) {
  // Both rounds expect the same ribbon, whether or not the object brings a mesh of its own.
  for (const bool has_own_mesh : {false, true}) {
    SceneObject& object = SceneObject::Create("Track");
    object.SetPosition({100, 0, 0});
    if (has_own_mesh) object.Add<MeshRenderer>();  // Which the game hides.
    AI_Trassa& track = object.Add<AI_Trassa>();
    // The heights 9 and 5 are dropped: both ends of the ribbon lie at 0.4, 1 m to either side of
    // the line. Its points are relative to the track, so the 100 in x does not show in them.
    WayPoint& start = object.AddChild("Start", {0, 9, 0}).Add<WayPoint>();
    WayPoint& finish = object.AddChild("Finish", {0, 5, 50}).Add<WayPoint>();
    start.connect_to = {finish};
    WayPoint::UpAllDirs();
    track.start_id = start;
    track.ShowMeshForMiniMap();

    ASSERT_TRUE(track.show_map->mesh) << has_own_mesh;
    EXPECT_EQ(track.show_map->mesh->Data().positions,
              (std::vector<Vec3>{{-1, 0.4f, 0}, {1, 0.4f, 0}, {-1, 0.4f, 50}, {1, 0.4f, 50}}));
    CommandBuffer buffer;
    track.RenderInToMiniMap(buffer);
    // Both at and std::get throw if the buffer is empty or starts with something other than a
    // drawing, which fails the test too.
    const auto& drawing = std::get<CommandBuffer::Drawing>(buffer.Commands().at(0));
    EXPECT_TRUE(drawing.material);
    EXPECT_EQ(drawing.pass, 0);
    object.DestroyNow();
  }
}

}  // namespace
}  // namespace kestro
