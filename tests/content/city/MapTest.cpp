/*
 * Writes maps with MapWriter, encodes them and loads the bytes through the game's own MapPro, so
 * that writer and reader are held against each other. CityMap::Read takes the data from files to
 * map to items, and the tests then compare the items and type records with what went in. One map
 * is made by hand to pin down the choice of cell; the others are the composed island.
 */
#include <algorithm>
#include <set>

#include "content/bake/city/City.h"
#include "content/bake/city/MapWriter.h"
#include "content/bake/city/scenery/Scenery.h"
#include "content/bake/toolkit/MeshBuilder.h"
#include "content/templates/city/CityTemplates.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Templates.h"
#include "game/world/distance/Distance.h"
#include "game/world/map/MapPro.h"
#include "game/world/map/MapProObjInfo.h"
#include "game/world/map/MapProXZ.h"
#include "support/SceneTest.h"

namespace kestro::bake {
namespace {

using Item = Items_By_GUID::Item;

/// A writer's files, read back by the game.
class CityMap : public SceneTest {
 protected:
  ~CityMap() override { assets::Clear(); }

  void Read(const MapWriter& writer) {
    files = writer.Encode();
    map.LoadBinary2(files.at("Map/MapFile.bytes"));
    // Separated files are loaded for the whole tree before items are collected, or the items they
    // hold would be missing from the list. The pointers lead into map, and a second Read would
    // append to the list.
    for (const auto& cell : map.xzArr) ReadSeparated(*cell);
    for (const auto& cell : map.xzArr) cell->ForEachItem([&](const Item& item) { items.push_back(&item); });
  }
  void ReadSeparated(MapProXZ& cell) {
    // A cell's file is loaded before its children are walked, so children that come with it are
    // followed too. A name the writer did not produce makes at() throw.
    if (cell.separatedFile) cell.LoadSeparated(files.at(MapPro::FileOf(*cell.separatedFile)));
    for (const auto& child : cell.childs) ReadSeparated(*child);
  }

  std::map<std::string, Bytes> files;
  MapPro map;
  std::vector<const Item*> items;
};

TEST_F(CityMap, AnInstanceKeepsItsPoseAndRecordInACellThatSuitsItsRange) {
  // A face of 1 has to be in memory from 57.7 m times the scale, and gets the smallest cell that is as large.
  const struct {
    // The needed ranges are 57.7, 115.4, 461.6 and 519.3 m, so scale 8 still fits a 500 cell and
    // scale 9 moves up to 1000.
    float scale;
    float cell_size;
  } cases[] = {{1, 62.5f}, {2, 125}, {8, 500}, {9, 1000}};
  MapWriter writer;
  writer.AddType("Marker", {.faces = {1, 1, 1, 1, 1, 1}});
  const Vec3 position{-1260, 3, 740};
  for (const auto& [scale, cell_size] : cases) writer.Add("Marker", {position, Vec3::kOne * scale, {1, 2, 3}, {7, 8}});
  Read(writer);

  ASSERT_EQ(items.size(), std::size(cases));
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = *items[items.size() - 1 - i];  // The largest cell is visited first.
    EXPECT_EQ(item.parent->parentXZ->size, cases[i].cell_size);
    EXPECT_EQ(item.scale, Vec3::kOne * cases[i].scale);
    EXPECT_EQ(item.pos, position);
    EXPECT_EQ(item.rot, (Vec3{1, 2, 3}));
    EXPECT_EQ(item.dataBytes, (Bytes{7, 8}));
  }
}

TEST_F(CityMap, TheIslandIsWholeAndEveryInstanceLiesInItsCell) {
  Read(ComposeMap());
  EXPECT_GT(files.size(), 20u);
  EXPECT_GE(items.size(), Scenery::Island().placements.size());
  EXPECT_GE(Scenery::Island().placements.size(), 20'000u);
  std::set<std::string> used;
  for (const Item* item : items) {
    used.insert(item->parent->objGUID);
    const MapProXZ& cell = *item->parent->parentXZ;
    const Vec3 offset = Abs(item->pos - FromXZ(cell.center_xz));
    // A 62.5 cell allows 31.25 m to either side of its centre; height plays no part.
    ASSERT_LE(Max(offset.x, offset.z), cell.size / 2);
  }
  for (const ObjectType& type : ObjectTypes()) EXPECT_TRUE(used.contains(type.name)) << type.name << " is never placed";
}

TEST_F(CityMap, TypesAgreeWithTheirTemplatesAndKeepToTheBudget) {
  RegisterCity();
  Read(ComposeMap());
  std::map<const ObjectType*, int> counts;
  for (const Placement& placement : Scenery::Island().placements) ++counts[placement.type];
  for (const ObjectType& type : ObjectTypes()) {
    SCOPED_TRACE(type.name);
    const std::array<float, 6> faces = type.FaceValues();
    EXPECT_GT(std::ranges::min(faces), 0);
    for (size_t side = 0; side < faces.size(); side += 2) EXPECT_EQ(faces[side], faces[side + 1]) << "Side " << side;
    if (type.kind == ObjectType::Kind::kBuilding) {
      EXPECT_EQ(faces[0], type.size.x * type.size.z) << "Its roof";
    }
    if (!type.build) continue;
    const SceneObject& object = templates::Require(CityObjectTemplate(type.name));
    const MapProObjInfo& info = *map.objInfos.at(type.name);
    EXPECT_EQ(info.dists, object.Get<Distance>()->distances);
    // The server has to load just those types that have a collider.
    EXPECT_EQ(info.needLoadOnServer, static_cast<bool>(object.Get<Collider>()));
    // A type placed 9 times may have 520 triangles, one placed 10 times only 300.
    const bool is_rare = counts[&type] < 10;  // Landmarks may cost more than a building's budget.
    EXPECT_LE(type.build().Weld().triangles.size(), is_rare ? 520u : 300u);
  }
}

}  // namespace
}  // namespace kestro::bake
