/*
 * Bakes small maps in memory, loads them and checks which objects stand in the scene while the
 * camera moves about. A test gives its types and instances to the writer, Start puts the encoded
 * files into the data folder and then creates the loader, and GoTo or Run serves requests and runs
 * frames. Templates made by AddType carry a Label, by which placed objects are counted and, on the
 * street, told apart. TinyMap instead writes the bytes of the binary format by hand.
 */
#include "WorldTest.h"
#include "content/bake/city/MapWriter.h"
#include "engine/platform/BinaryWriter.h"
#include "game/startup/settings/Quality.h"
#include "game/weapons/props/Destruction.h"
#include "game/world/distance/Distance.h"
#include "game/world/distance/DistanceManager.h"
#include "game/world/map/MapProData.h"
#include "game/world/map/MapProLinks.h"
#include "game/world/map/MapProLoader.h"
#include "game/world/map/MapProObjInfo.h"
#include "game/world/map/MapProXZ.h"
#include "game/world/packages/LinkResource.h"

namespace kestro {
namespace {

/// Takes a record of one byte.
struct Label : Component, MapProData {
  int value = 0;

  std::vector<uint8_t> SaveIt() const override { return {}; }
  void LoadIt(std::span<const uint8_t> data) override {
    if (data.size() != 1) throw std::runtime_error("bad label");
    value = data[0];
  }
};

class Map : public WorldTest {
 protected:
  Map() { render::Quality().lod_bias = 3; }  // Cells are entered before their instances come into range.

  /// Its instances are seen for 100 m, and so lie in the separated cells of 250 m and below.
  void AddType(const std::string& id, bool solid = true, std::function<void(SceneObject&)> extra = {}) {
    writer.AddType(id, {.needed_on_server = solid, .faces = {1, 1, 1, 1, 1, 1}});
    templates::Register(id, [extra](SceneObject& root) {
      root.Add<Distance>().distances.fill(1);
      root.Add<Label>();
      if (extra) extra(root);
    });
    // The entry under "Objects/" holds just a LinkResource to the template registered above, so it
    // comes second. A type given to the writer alone, such as "Lost", has neither.
    templates::Register("Objects/" + id,
                        [id](SceneObject& root) { root.Add<LinkResource>(id, id, templates::Find(id)); });
  }
  void Start(const std::map<std::string, Bytes>& written) {
    for (const auto& [path, bytes] : written) WriteData(path, bytes);
    // The flag is static and so outlives the loader of an earlier test.
    MapProLoader::wasLoaded = false;
    Place<DistanceManager>();
    loader = Place<MapProLoader>();
  }
  void Start() { Start(writer.Encode()); }
  static std::vector<Ref<Label>> Placed() { return scene::FindAll<Label>(); }

  bake::MapWriter writer;
  Ref<MapProLoader> loader;
};

/// One type "A" with one instance, whose record is followed by `length` bytes if that is positive.
Bytes TinyMap(int version, int length, int child_x = 1) {
  BinaryWriter out;
  for (const int value : {version, 7, 1}) out.Write<int32_t>(value);
  out.WriteString("A");
  out.Write<bool>(false);
  if (version >= 14) out.Write<bool>(true);
  for (int face = 0; face < 6; ++face) out.Write<float>(2);
  for (const int value : {1, 0, 0}) out.Write<int32_t>(value);
  out.Write<bool>(false);
  out.Write<int32_t>(1);
  out.WriteString("A");
  out.Write<int32_t>(1);
  for (int number = 1; number <= 9; ++number) out.Write<float>(number);
  // The length took 16 bits before version 13. A negative one, as in the case of -5, is written as
  // it is but followed by no bytes.
  version < 13 ? out.Write<uint16_t>(length) : out.Write<int32_t>(length);
  out.WriteBytes(Bytes(Max(length, 0), 42));
  for (const int value : {1, child_x, 0}) out.Write<int32_t>(value);
  out.Write<bool>(true);
  out.WriteString("Map/Child");
  return out.Data();
}

// With a step of 500 each place lies midway between two indices. -1250 is -2.5 steps and goes down
// to -3, while 1250 goes up to 3; -250, half a step below zero, is the exception and goes to 0,
// not -1.
TEST(MapIndex, LowersExactNegativeValuesOneStepFurtherThanRounding) {
  for (const auto& [place, index] : {std::pair{-1250, -3}, {-750, -2}, {-250, 0}, {250, 1}, {750, 2}, {1250, 3}}) {
    EXPECT_EQ(MapPro::FloatToIndex(place, 500), index) << place;
  }
}

TEST_F(Map, ReadsEveryVersionAndKeepsNoRecordsOnAServer) {
  const struct {
    int version, length;
    bool server;
    size_t kept;
  } kCases[] = {{14, 3, false, 3}, {13, 3, false, 3}, {12, 3, false, 3}, {14, 3, true, 0}, {14, -5, true, 0}};
  for (const auto& [version, length, server, kept] : kCases) {
    NetManager::SetCurState(server ? NetManager::CurState::Server : NetManager::CurState::SingleMode);
    MapPro map;
    map.LoadBinary2(TinyMap(version, length));
    EXPECT_EQ(map.IDs, 7);
    EXPECT_EQ(map.objInfos.at("A")->needLoadOnServer, version == 14);
    const Items_By_GUID::Item& item = map.xzAt(0, 0).objItems.at(0)->items.at(0);
    EXPECT_EQ(item.rot, (Vec3{7, 8, 9}));
    EXPECT_EQ(item.dataBytes, Bytes(kept, 42));
    // The child follows the record in the file, so finding it shows that neither skipping 3 bytes
    // on a server nor a length of -5 shifts what is read next.
    EXPECT_EQ(map.xzAt(0, 0).childs[3]->separatedFile, "Map/Child");
  }
}

TEST_F(Map, ACorruptMapIsOneErrorAndAnEmptyWorld) {
  const Bytes whole = TinyMap(14, 3);
  std::vector<Bytes> corrupt = {TinyMap(14, 3, 5), whole};
  corrupt.back()[11] = 0x7f;  // Two thousand million types.
  // Every cut is tried, from the empty file to one that lacks just its last byte, and each must
  // give one error.
  for (size_t length = 0; length < whole.size(); ++length) corrupt.emplace_back(whole.begin(), whole.begin() + length);
  ExpectError("Cannot read the map", std::ssize(corrupt));
  for (const Bytes& file : corrupt) {
    MapPro map;
    map.LoadBinary2(file);
    EXPECT_TRUE(map.xzArr.empty() && map.objInfos.empty());
  }

  ExpectError("Map/MapFile");
  // No map file exists now. The loader must still let the controls load, but on the 20th frame and
  // not the 19th.
  Start({});
  Run(19);
  EXPECT_FALSE(MapProLoader::canControlsLoad());
  Run(1);
  EXPECT_TRUE(MapProLoader::canControlsLoad());
}

TEST_F(Map, BadCellsRecordsAndTypesCostOnlyThemselves) {
  AddType("Bin");
  writer.AddType("Lost", {.faces = {1, 1, 1, 1, 1, 1}});
  for (const Vec3 place : {Vec3{10, 0, 10}, {-10, 0, 10}, {10, 0, -10}})
    writer.Add("Bin", {.position = place, .data = {1, 2}});
  writer.Add("Lost", {{10, 0, 10}});
  auto written = writer.Encode();
  written.erase("Map/Cell_0_1.bytes");
  written.at("Map/Cell_1_0.bytes").pop_back();
  ExpectError("Cannot read the map cell", 2);
  // One bin of three survives, since two cells cannot be read. Its record of two bytes is refused
  // on each of the two visits, hence two errors, yet the bin itself stays. The unreadable cells
  // are reported once each and not again on the return.
  ExpectError("Fail to load binary data", 2);
  Start(written);
  for (const Vec3 place : {Vec3{}, {3000, 0, 0}, {}}) GoTo(place, 30);
  EXPECT_EQ(Placed().size(), 1u);
  EXPECT_TRUE(MapProLoader::canControlsLoad());
}

TEST_F(Map, DrivingDownAStreetReusesAFewObjects) {
  AddType("Bin");
  for (int i = 0; i < 200; ++i) {
    writer.Add("Bin", {{-995.f + i * 10, 0, 3}, Vec3::kOne, {0, 90, 0}, {static_cast<uint8_t>(i)}});
  }
  Start();
  for (const float direction : {1.f, -1.f}) {
    for (float x = -900; x <= 900; x += 4) GoTo({x * direction, 0, 0}, 1);
    Run(10);
    // The drive ends at 900 or -900. With a sight of 100 m that leaves the bins from 805 to 995,
    // which are 20, or their mirror images.
    ASSERT_EQ(Placed().size(), 20u);
    for (const Ref<Label>& bin : Placed()) {
      EXPECT_EQ(bin->Object().Position(), (Vec3{-995.f + bin->value * 10, 0, 3}));
      EXPECT_TRUE(Near(bin->Object().Forward(), Vec3::kRight));
    }
  }
  EXPECT_EQ(loader->Used_Count, 20);
  EXPECT_LE(loader->Instance_Count, 23);

  GoTo({9000, 0, 0});
  EXPECT_EQ(loader->Used_Count, 0);
  EXPECT_EQ(DistanceManager::instance()->worker_count, 0);
  const MapProObjInfo& bins = *loader->mapPro->objInfos.at("Bin");
  EXPECT_GE(bins.cached.Count(), 16);
  // Nothing here needs a bin, so within two rounds of trimming the pool gives back all but a few.
  Run(static_cast<int>(2 * MapPro::kTrimEveryMs / 1000 * 60) + 60);
  EXPECT_EQ(bins.cached.Count(), 4);
}

TEST_F(Map, ACellLeftBeforeItsContentArrivesAsksForItAgainWhenEntered) {
  constexpr Vec3 kFarAway{9000, 0, 0};
  AddType("Bin");
  writer.Add("Bin", {{10, 0, 10}});
  hCamera::firstCamPos = kFarAway;
  Start();
  Run(2);
  // With the budget spent and nothing served, the cell is entered and left while its content is on its way.
  Initializer::AddTime(1e9f);
  hCamera::firstCamPos = {};
  RunFrames(2);
  ASSERT_EQ(Placed().size(), 0u);
  hCamera::firstCamPos = kFarAway;
  RunFrames(2);
  // The content arrives only now, with the camera away, so the return must not count on that first
  // request.
  Run(5);
  GoTo({}, 20);
  EXPECT_EQ(Placed().size(), 1u);
  EXPECT_TRUE(MapProLoader::canControlsLoad());
}

TEST_F(Map, IsNotReadyWhileTheBudgetKeepsAnInstanceWaiting) {
  AddType("Bin");
  writer.Add("Bin", {{10, 0, 10}});
  Start();
  for (int frame = 0; frame < 40; ++frame) {
    assets::ServeRequests();
    // Requests are served but the budget is overspent in each frame, so only the creation of the
    // instance is held back. Run does the opposite: it puts the time spent far below zero.
    Initializer::AddTime(1e9f);
    RunFrames();
  }
  EXPECT_TRUE(Placed().empty());
  EXPECT_FALSE(MapProLoader::canControlsLoad());
  Run(20);
  EXPECT_EQ(Placed().size(), 1u);
  EXPECT_TRUE(MapProLoader::canControlsLoad());
}

TEST_F(Map, TheDensitySettingThinsATypeOutAndBack) {
  AddType("Bush", false, [](SceneObject& root) {
    Quality& band = root.Add<Quality>();
    band.from = band.to = 50;
  });
  writer.Add("Bush", {{10, 0, 10}});
  Settings::objects_dencity = 49;
  Start();
  Run(30);
  EXPECT_TRUE(MapProLoader::canControlsLoad());
  for (const int density : {49, 50, 0, 100}) {
    Settings::objects_dencity = density;
    loader->mapPro->UpdateObjectsDencity();
    Run(3);
    EXPECT_EQ(Placed().size(), density >= 50 ? 1u : 0u) << density;
  }
}

TEST_F(Map, ABrokenPropComesBackWholeWhenItsCellDoes) {
  AddType("Bin", true, [](SceneObject& root) {
    root.Add<Destruction>().DestroedObject = root.AddChild("Pieces");
    root.Child(0).SetActive(false);
  });
  writer.Add("Bin", {{10, 0, 10}});
  Start();
  Run(5);
  SceneObject& bin = Placed().at(0)->Object();
  // The pieces stay with the template: the instance has no child, and its DestroedObject points at
  // the template's own.
  EXPECT_EQ(bin.ChildCount(), 0);
  EXPECT_EQ(bin.Get<Destruction>()->DestroedObject, templates::Find("Bin")->FindChild("Pieces"));
  bin.Destroy();
  // The cell is still entered, so the broken bin stays away. Only leaving and coming back places
  // it again, and it is then counted once.
  Run(5);
  EXPECT_TRUE(Placed().empty());
  GoTo({3000, 0, 0});
  GoTo({});
  EXPECT_EQ(Placed().size(), 1u);
  EXPECT_EQ(loader->Used_Count, 1);
}

// All three stand 4000 m off on both axes, so distance plays no part on a server. The wall's from
// of 500 exceeds the densities used in these tests and does not hide it either; the poster is not
// needed there, and "Lost" has no template.
TEST_F(Map, AServerHoldsEverySolidObjectAndNothingElse) {
  NetManager::SetCurState(NetManager::CurState::Server);
  AddType("Wall", true, [](SceneObject& root) { root.Add<Quality>().from = 500; });
  AddType("Poster", false);
  writer.AddType("Lost", {.needed_on_server = true});
  for (const char* type : {"Wall", "Poster", "Lost"}) writer.Add(type, {{4000, 0, -4000}});
  Start();
  Run(30);
  ASSERT_EQ(Placed().size(), 1u);
  EXPECT_EQ(Placed()[0]->Name(), "Wall(Clone)");
  EXPECT_EQ(DistanceManager::instance()->worker_count, 0);
}

TEST_F(Map, ADirectLinkReplacesTheLoadByPathAndUnloadingLeavesNothing) {
  AddType("Bin");
  AddType("Linked");
  writer.Add("Bin", {{3000, 0, 10}});
  writer.Add("Bin", {{3000, 0, 150}});
  Start();
  Run(1);
  Place<MapProLinks>([](MapProLinks& table) { table.links = {{"", templates::Find("Linked"), "Bin"}}; });
  GoTo({3000, 0, 0});
  EXPECT_EQ(Placed().at(0)->Name(), "Linked(Clone)");
  // Both are watched, although the second is about 150 m from the camera and out of sight.
  EXPECT_EQ(DistanceManager::instance()->worker_count, 2);

  loader->Object().SetActive(false);
  // Here the second bin would come into view if the loader were still at work.
  GoTo({3000, 0, 150});
  EXPECT_EQ(loader->Object().ChildCount(), 0);
  EXPECT_EQ(DistanceManager::instance()->worker_count, 0);
}

}  // namespace
}  // namespace kestro
