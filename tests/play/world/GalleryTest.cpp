// Pictures of the places a new player sees first or often, by day, at dusk and at night. They assert nothing: with
// KESTRO_PICTURES set to a folder they leave there what a player would see, to be looked at; without it they skip.
// KESTRO_PLACES keeps only the places whose names contain one of its words, and KESTRO_EYE="X,Y,Z,X,Y,Z" adds a view
// named "eye" from the first point to the second. KESTRO_DEFERRED=1 draws them on the deferred path, which a machine
// without a graphics card does not start on, and names them so.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "content/bake/city/Places.h"
#include "content/bake/city/plan/StreetPlan.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/actors/input/InputControl.h"
#include "game/character/PlayerControl.h"
#include "game/character/cars/PlayerInCar.h"
#include "game/world/environment/WeatherManager.h"
#include "harness/DowntownDrive.h"
#include "harness/PlayTest.h"
#include "harness/Streets.h"

namespace kestro {
namespace {

using Preset = SettingsQuality::Types;

/// Where an eye stands and what it looks at.
struct View {
  const char* name;
  Vec3 from, at;
};

/// Halfway down the shore of that kind nearest to a spot, looking along it.
View Shore(const char* name, bake::ShoreKind kind, Vec2 near) {
  // Points of another kind count as 1e9 away, so a point of the wanted kind wins however far it
  // lies from the spot. The result is dereferenced at once, so the shore list must not be empty.
  const auto& shore = bake::StreetPlan::Island().shore;
  const bake::ShorePoint& point = *std::ranges::min_element(shore, {}, [&](const bake::ShorePoint& each) {
    return each.profile.kind == kind ? DistanceBetween(each.foot.point, near) : 1e9f;
  });
  constexpr float kDrop = 3.9f, kShare = 0.5f;
  // The eye stands past the profile's width by half of its run, and its ground is taken as half
  // the drop below the kerb: 3.9 * 0.5 = 1.95. The target lies 50 along the shore but back at the
  // edge of the width, so the view turns slightly inland.
  const Vec2 from = point.Out(point.profile.width + point.profile.run * kShare);
  const Vec2 at = point.Out(point.profile.width) + bake::RightOf(point.foot.direction) * 50;
  const float ground = places::kKerbHeight - kDrop * kShare;
  return {name, {from.x, ground + 1.7f, from.y}, {at.x, ground + 1, at.y}};
}

/// The view that KESTRO_EYE asks for, if it does.
std::optional<View> EyeView() {
  const char* const eye = std::getenv("KESTRO_EYE");
  View view{"eye"};
  // All six numbers must be read. "1,2,3,4,5" fills only five and gives no view, just as an unset
  // variable does; the null test comes first because sscanf can't take a null string.
  if (!eye || std::sscanf(eye, "%f,%f,%f,%f,%f,%f", &view.from.x, &view.from.y, &view.from.z, &view.at.x, &view.at.y,
                          &view.at.z) != 6)
    return {};
  return view;
}

std::vector<View> Views() {
  // Stands at the kerb beside a place and looks along the kerb's own forward direction. The target
  // is lowered by height - 1.5, so on level ground it ends 1.5 above the kerb whatever the eye's
  // height: from 9 up it drops 7.5 over 45 ahead, from 1.7 only 0.2 over 60.
  const auto lane = [](const char* name, const places::Place& place, float height, float ahead) {
    const places::Place kerb = KerbBeside(place);
    const Vec3 forward = kerb.Rotation() * Vec3::kForward;
    const Vec3 from = kerb.position + Vec3::kUp * height;
    return View{name, from, from + forward * ahead - Vec3::kUp * (height - 1.5f)};
  };
  // Each name is both what KESTRO_PLACES is matched against and the start of the picture's file
  // name, so two views must not share one. Offsets from a place run along the world's axes and
  // don't turn with it. Views written as bare coordinates stay put when a place is moved.
  return {
      {"home_garden", places::kHomeCamera.position,
       places::kHomeCamera.position + places::kHomeCamera.Rotation() * Vec3::kForward * 20 - Vec3::kUp * 3},
      {"home_drive_from_the_street", {-518, 1.7f, -214}, {-534, 0.8f, -201}},
      lane("suburb_street", places::kSuburb, 1.7f, 60),
      lane("downtown_kerb", places::kDowntown, 1.7f, 60),
      lane("downtown_crossing_above", places::kDowntown, 9, 45),
      lane("old_town_street", places::kOldTown, 1.7f, 60),
      lane("brick_quarter_street", places::kBrickQuarter, 1.7f, 60),
      {"docks_quay_edge", places::kQuay.position + Vec3{-10, 1.7f, -6}, places::kQuay.position + Vec3{40, -2, 10}},
      {"docks_cranes", places::kQuay.position + Vec3{20, 1.7f, -20}, places::kQuay.position + Vec3{25, 8, -140}},
      {"docks_stacks", places::kQuay.position + Vec3{0, 4, 0}, places::kQuay.position + Vec3{-60, 2, -30}},
      lane("harbour_road", places::kHarbour, 1.7f, 60),
      Shore("beach", bake::ShoreKind::kBeach, {-150, -900}),
      Shore("rocky_shore", bake::ShoreKind::kRocks, {100, 1100}),
      lane("avenue_west", places::kAvenueWest, 1.7f, 60),
      {"hospital", places::kHospital.position + Vec3{28, 1.7f, -22}, places::kHospital.position + Vec3{-28, 8, 0}},
      {"car_lot", places::kCarLot.position + Vec3{-12, 2.5f, -14}, places::kCarLot.position + Vec3{8, 0, 6}},
      {"stunt_yard", places::kStuntYard.position + Vec3{-40, 3, -40}, places::kStuntYard.position},
      {"harbour_basin", {372, 1.8f, 100}, {560, -3, 60}},
      {"park_from_home", places::kHome.position + Vec3{4, 1.7f, 0}, places::kHome.position + Vec3{80, 5, 10}},
  };
}

class Gallery : public PlayTest, public testing::WithParamInterface<Preset> {
 protected:
  // Skipping here keeps the test body from running, so no city is booted when there is no folder
  // to write to.
  void SetUp() override {
    const char* const folder = std::getenv("KESTRO_PICTURES");
    if (!folder) GTEST_SKIP() << "KESTRO_PICTURES names no folder";
    folder_ = folder;
    const char* const places = std::getenv("KESTRO_PLACES");
    // An unset variable becomes an empty string, which Wanted takes as every place.
    places_ = places ? places : "";
    const char* const deferred = std::getenv("KESTRO_DEFERRED");
    deferred_ = deferred && std::string_view(deferred) == "1";
  }
  void Boot() {
    BootCity(*this, GetParam(), {.path = deferred_ ? std::optional(RenderPath::kDeferred) : std::nullopt});
  }
  // Words are split at white space and matched as case-sensitive substrings: "home" keeps
  // home_garden and park_from_home alike.
  bool Wanted(std::string_view place) const {
    std::istringstream words(places_);
    std::string word;
    while (words >> word) {
      if (place.find(word) != std::string_view::npos) return true;
    }
    return places_.empty();
  }
  // Weather, preset and path all go into the file name, so the runs for both presets can share a
  // folder without overwriting each other.
  void Photograph(std::string_view place, std::string_view weather) {
    DrawFrame();
    RunFrames();
    SavePicture(
        Format("{}/{}_{}_{}{}.png", folder_, place, weather, EnumName(GetParam()), deferred_ ? "_Deferred" : ""));
  }
  void SetWeather(std::string_view name) {
    WeatherManager::me->MakeCurrentByName(name);
    Run(1s);
  }

  std::string folder_, places_;
  bool deferred_ = false;
};
INSTANTIATE_TEST_SUITE_P(Presets, Gallery, testing::Values(Preset::Fastest, Preset::Good),
                         [](const auto& preset) { return std::string(EnumName(preset.param)); });

// Each string serves twice, as the name the weather is looked up by and as part of the file name.
constexpr const char* kWeathers[] = {"Day", "Dusk", "Night"};

TEST_P(Gallery, ThePlacesAPlayerSeesFirst) {
  Boot();
  PlayerControl& player = *InputControl::firstUser->currentPlayer();
  Run(1s);
  for (const char* weather : kWeathers) {
    // The answer doesn't depend on the weather, so one refusal ends the loop.
    if (!Wanted("home_on_foot")) break;
    SetWeather(weather);
    Photograph("home_on_foot", weather);
  }
  // The player gets into the car even when no car picture is wanted, since the drive at the end
  // needs it too. If that takes more than 12 seconds the assertion ends the test, and none of the
  // later views are taken.
  SetWeather("Day");
  Tap(Key::E);
  ASSERT_TRUE(RunUntil([&] { return player.InCar->carState() == PlayerInCar::CarState::InCar; }, 12s));
  for (const char* weather : kWeathers) {
    if (!Wanted("home_car_camera")) break;
    SetWeather(weather);
    Photograph("home_car_camera", weather);
  }
  std::vector<View> views = Views();
  // The added view passes through the same filter as the rest: with KESTRO_PLACES set, one of its
  // words must occur in "eye" for it to be drawn.
  if (const std::optional<View> eye = EyeView()) views.push_back(*eye);
  for (const View& view : views) {
    if (!Wanted(view.name)) continue;
    const Ref<CamCurrent> eye = CamCurrent::CreateCamForLoad(nullptr, {}, {});
    // Looking is given a direction, hence the subtraction. The pose is set before the wait, so
    // that the world is waited for with the camera already at the new spot.
    eye->Object().SetPose(view.from, Quat::Looking(view.at - view.from));
    WaitForWorld(*this);
    for (const char* weather : kWeathers) {
      SetWeather(weather);
      Photograph(view.name, weather);
    }
    // Each view makes its own camera and removes it here, so none is left over for the next view
    // or for the car pictures below.
    eye->Object().Destroy();
  }
  SetWeather("Day");
  if (!Wanted("downtown_car_camera")) return;
  DowntownDrive drive(*this);
  for (const char* weather : kWeathers) {
    SetWeather(weather);
    // The car keeps driving from one weather to the next, so these three pictures show different
    // stretches of road, unlike the fixed views. Steering comes before each of the 120 frames.
    for (int frame = 0; frame < 120; ++frame) {
      drive.Steer();
      RunFrames();
    }
    Photograph("downtown_car_camera", weather);
  }
}

}  // namespace
}  // namespace kestro
