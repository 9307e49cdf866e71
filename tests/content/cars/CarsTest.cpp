/*
 * Checks the car templates as the game would use them: seats and doors, headroom, collider, levels
 * of detail, paint, resource packages, shadows and number plates. The fixture registers the cars
 * first, because its helpers look them up by the names of the designs. Tests of fixed properties
 * read the templates directly, through helpers that walk their renderers and triangles, while
 * tests of behaviour clone a car, so that the changes stay in the copy. The last test needs no car
 * and looks only at how the shared texture is divided.
 */
#include "content/bake/cars/CarAtlas.h"
#include "content/bake/cars/CarModel.h"
#include "content/bake/people/People.h"
#include "content/templates/cars/CarTemplates.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/BoxProjector.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "game/actors/camera/hCamera.h"
#include "game/garage/CarMaterial.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/damage/CarDoor.h"
#include "game/vehicles/seats/Sitdown.h"
#include "game/world/packages/LinkResource.h"
#include "game/world/packages/MeshLoadFromResources.h"
#include "support/SceneTest.h"

namespace kestro {
namespace {

using bake::CarDesign;

class Cars : public SceneTest {
 protected:
  Cars() { RegisterCars(); }
  ~Cars() override { assets::Clear(); }

  // Passes the registered template itself, not a clone, so a check must leave it as it found it. A
  // failed ASSERT inside a check returns from that lambda alone, and the next design still gets
  // its turn.
  static void ForEachCar(const std::function<void(const CarDesign&, CarControl&)>& check) {
    for (const CarDesign& design : bake::CarDesigns()) {
      SCOPED_TRACE(design.name);
      check(design, *templates::Require("Actors/Cars/" + design.name).Get<CarControl>());
    }
  }

  static void ForEachTriangle(const MeshRenderer& renderer, auto&& visit) {
    const MeshData& mesh = renderer.SharedMesh()->Data();
    for (size_t slot = 0; slot < mesh.submeshes.size(); ++slot) {
      // Every three indices make one triangle. `visit` gets a pointer to the first of them, to be
      // read as corners[0] to corners[2], and the submesh number, which is also the material's
      // slot.
      for (size_t i = 0; i < mesh.submeshes[slot].size(); i += 3) visit(mesh, &mesh.submeshes[slot][i], slot);
    }
  }

  static const std::vector<Ref<MeshRenderer>>& Level(const CarControl& car, int level) {
    return car.tr_view->Get<LodGroup>()->Levels().at(level).renderers;
  }

  /// To the nearest face of the near level.
  static float Clearance(const CarControl& car, const Ray& ray) {
    // Stays infinite when the ray hits nothing, which the headroom test then reports as a head
    // outside the cabin.
    float nearest = kInfinity;
    for (const Ref<MeshRenderer>& part : Level(car, 0)) {
      ForEachTriangle(*part, [&](const MeshData& mesh, const uint32_t* corners, size_t) {
        const auto at = [&](int i) { return part->Object().PointToWorld(mesh.positions[corners[i]]); };
        nearest = Min(nearest, HitTriangle(ray, at(0), at(1), at(2)).value_or(kInfinity));
      });
    }
    return nearest;
  }
};

TEST_F(Cars, EverySeatHasItsOwnDoorAndOnlyTheFrontLeftOneSteers) {
  ForEachCar([](const CarDesign&, CarControl& car) {
    std::vector<CarDoor*> doors;
    for (const Ref<Sitdown>& seat : car.sitdowns) {
      ASSERT_TRUE(seat->nearDoor) << seat->Name();
      EXPECT_EQ(seat->nearDoor->is_left, seat->sitID.isLeft);
      // `doors` holds only the doors of earlier seats, so any match means that two seats share
      // one.
      EXPECT_EQ(std::ranges::count(doors, seat->nearDoor.Get()), 0) << seat->Name();
      doors.push_back(seat->nearDoor);
      EXPECT_EQ(static_cast<bool>(seat->steering_wheel), seat->Name() == "Sit_L_1");
    }
    EXPECT_GE(doors.size(), 2u);
  });
}

TEST_F(Cars, TheTallestPersonFitsEverySeat) {
  const float tallest = std::ranges::max(bake::Looks(), {}, &bake::Look::height).Scale();
  ForEachCar([&](const CarDesign&, CarControl& car) {
    // The middle of the head of a seated person of 1.8 m, from the hips, grown to the tallest one.
    const Vec3 head = (car.view.isSittingLow ? Vec3{0, 0.59f, -0.26f} : Vec3{0, 0.68f, -0.16f}) * tallest;
    const float head_radius = 0.11f * tallest;
    for (const Ref<Sitdown>& seat : car.sitdowns) {
      // Straight up and slanting up to all four sides. The room is measured from the middle of the
      // head, so it must exceed the radius: at a scale of 1.1 that is 0.11 * 1.1 = 0.121 m.
      for (Vec3 out : {Vec3::kUp, Vec3{1, 1, 0}, Vec3{-1, 1, 0}, Vec3{0, 1, 1}, Vec3{0, 1, -1}}) {
        const float room = Clearance(car, {seat->Object().PointToWorld(head), out});
        EXPECT_GT(room, head_radius) << seat->Name() << testing::PrintToString(out);
        EXPECT_LT(room, 2) << "the head is outside the cabin";
      }
    }
  });
}

TEST_F(Cars, TheColliderFitsTheBodyAndClearsAKerb) {
  ForEachCar([](const CarDesign&, CarControl& car) {
    const Bounds hull = car.body_collider->LocalBounds();
    // These are world bounds and the hull's are local, so the two compare only while the template
    // stands unturned at the origin.
    const Bounds body = car.tr_view->FindChild(bake::car_node::kBody)->Get<MeshRenderer>()->WorldBounds();
    EXPECT_TRUE(Near(hull.min, body.min, 0.25f));
    EXPECT_TRUE(Near(hull.max, body.max, 0.25f));
    // `buttomY` lifts the hull's lowest point to its height over the road: -0.3 with a `buttomY`
    // of 0.55 would leave 0.25 and pass.
    EXPECT_GT(hull.min.y + car.buttomY, 0.2f);
  });
}

TEST_F(Cars, EachLevelOfDetailKeepsToItsBudget) {
  // Draws and triangles for the near, middle and far level, each summed over all renderers of that
  // level.
  constexpr std::pair<int, int> kMostDrawsAndTriangles[] = {{30, 5500}, {2, 1500}, {2, 520}};
  ForEachCar([&](const CarDesign&, CarControl& car) {
    for (int level = 0; level < 3; ++level) {
      int draws = 0;
      int triangles = 0;
      for (const Ref<MeshRenderer>& part : Level(car, level)) {
        draws += part->SharedMesh()->SubmeshCount();
        triangles += part->SharedMesh()->TriangleCount();
      }
      EXPECT_LE(draws, kMostDrawsAndTriangles[level].first);
      EXPECT_LE(triangles, kMostDrawsAndTriangles[level].second);
    }
  });
}

TEST_F(Cars, ThePaintOfAllPanelsSharesOneUnwrapWithoutOverlaps) {
  constexpr int kSide = 40;
  ForEachCar([](const CarDesign&, CarControl& car) {
    std::array<int, kSide * kSide> layers{};
    for (const Ref<MeshRenderer>& part : Level(car, 0)) {
      ForEachTriangle(*part, [&](const MeshData& mesh, const uint32_t* corners, size_t slot) {
        if (part->SharedMaterials()[slot]->name != bake::car_material::kPaint) return;
        for (int texel = 0; texel < kSide * kSide; ++texel) {
          // The middle of the texel, in texture coordinates: texel 41 is column 1, row 1, so p is
          // (1.5 / 40, 1.5 / 40) = (0.0375, 0.0375).
          const Vec2 p{(texel % kSide + 0.5f) / kSide, (texel / kSide + 0.5f) / kSide};
          const auto at = [&](int i) { return mesh.uvs[corners[i]] - p; };
          // Three negative products put p strictly inside the triangle. A point right on an edge
          // shared by two triangles counts for neither, so seams are not taken for overlaps.
          layers[texel] += Cross(at(0), at(1)) < 0 && Cross(at(1), at(2)) < 0 && Cross(at(2), at(0)) < 0;
        }
      });
    }
    // 2 or more would be an overlap, and 0 would mean that no paint was found at all.
    EXPECT_EQ(std::ranges::max(layers), 1);
  });
}

TEST_F(Cars, ThePackageHoldsWhatThePlaceholdersName) {
  ForEachCar([](const CarDesign& design, CarControl& car) {
    std::map<std::string, LinkResource::Resource> table;
    for (const auto& link : templates::Require("Cars/" + design.name).GetAll<LinkResource>()) {
      table.emplace(link->guid, link->resource);
    }
    for (const auto& part : car.Object().GetAllBelow<MeshLoadFromResources>()) {
      const MeshRenderer& renderer = *part->Object().Get<MeshRenderer>();
      // An unknown id makes `at` throw, and a resource of another kind makes std::get throw. The
      // comparison is of pointers: an equal copy of the mesh would not do.
      EXPECT_EQ(std::get<std::shared_ptr<Mesh>>(table.at(part->mesh_guid)), renderer.SharedMesh());
      Materials named;
      for (const std::string& id : part->mats_guids) named.push_back(std::get<std::shared_ptr<Material>>(table.at(id)));
      // The order counts too, as a material's place in the list decides which submesh it paints.
      EXPECT_EQ(named, renderer.SharedMaterials());
    }
  });
}

TEST_F(Cars, EachCarsShadowOnTheRoadShowsOnlyNearTheCamera) {
  const Ref<SceneObject> original = templates::Require("Actors/Cars/" + bake::CarDesigns().front().name);
  const Ref<SceneObject> near = original->Clone(), far = original->Clone();
  far->SetPosition({0, 0, 60});
  // About 6.3 m from a car at the origin and 66 m from the far one.
  hCamera::firstCamPos = {0, 2, -6};
  RunFrames();
  const Ref<BoxProjector> near_shadow = near->GetBelow<BoxProjector>(), far_shadow = far->GetBelow<BoxProjector>();
  ASSERT_TRUE(near_shadow && far_shadow);
  EXPECT_TRUE(near_shadow->IsEnabled());
  EXPECT_FALSE(far_shadow->IsEnabled());
  EXPECT_NE(near_shadow->material, far_shadow->material);
  // The position is static and would otherwise carry over into later tests.
  hCamera::firstCamPos = {};
}

TEST_F(Cars, RepaintingOneCarLeavesItsTwinAlone) {
  AddCarColors(SceneObject::Create("Misc"));
  SceneObject& original = SceneObject::CreateTemplate("Car");
  const std::shared_ptr<Material> shared = Material::Create("Vehicle", Color::kRed);
  original.Add<CarMaterial>().body = {shared, Color::kRed};
  original.Add<MeshRenderer>(Mesh::Cube(), shared);
  const auto paint_of = [](SceneObject& car) {
    return car.Get<CarMaterial>()->CheckSharedMats(*car.Get<MeshRenderer>()).at(0)->MainColor();
  };
  const Ref<SceneObject> repainted = original.Clone();
  const Ref<SceneObject> twin = original.Clone();
  repainted->Get<CarMaterial>()->ChangeView(false);
  // The clones start out with the same material, so a repaint that wrote into it would turn the
  // twin and the original as well. The car has to get a material of its own first.
  EXPECT_NE(paint_of(*repainted), Color::kRed);
  EXPECT_EQ(paint_of(*twin), Color::kRed);
  EXPECT_EQ(shared->MainColor(), Color::kRed);
}

TEST_F(Cars, CarsOfOneModelShowDifferentNumbersUntilEveryNumberIsTaken) {
  const SceneObject& model = templates::Require("Actors/Cars/Brawler");
  std::vector<Ref<SceneObject>> cars;
  std::map<float, int> shown;  // By the plate's shift along the texture.
  for (int i = 0; i < 2 * bake::kPlateNumbers; ++i) {
    const Ref<SceneObject> car = cars.emplace_back(model.Clone());
    const CarMaterial::Plate& plate = car->Get<CarMaterial>()->plate;
    ASSERT_TRUE(plate.usedMatreial);
    ++shown[plate.usedMatreial->GetVector("_Main_Tiling").z];
    // The first round must use up every number before one repeats; the second round then brings
    // each count to exactly two.
    if (i == bake::kPlateNumbers - 1) {
      EXPECT_EQ(std::ssize(shown), bake::kPlateNumbers) << "a number came twice";
    }
    // The near body draws the car's own plate, not the model's.
    const auto& near = Level(*car->Get<CarControl>(), 0);
    EXPECT_TRUE(std::ranges::any_of(near, [&](const Ref<MeshRenderer>& part) {
      return std::ranges::count(part->SharedMaterials(), plate.usedMatreial) > 0;
    }));
  }
  for (const auto& [shift, count] : shown) EXPECT_EQ(count, 2) << shift;
  // A car that leaves gives its number back.
  const float freed = cars[0]->Get<CarMaterial>()->plate.usedMatreial->GetVector("_Main_Tiling").z;
  // Destroyed at once, since the number must be free before the next clone is made. It is then the
  // only one shown by a single car, so the newcomer has to take it.
  cars[0]->DestroyNow();
  cars.erase(cars.begin());
  const Ref<SceneObject> next = model.Clone();
  EXPECT_EQ(next->Get<CarMaterial>()->plate.usedMatreial->GetVector("_Main_Tiling").z, freed);
}

TEST(CarTexture, KeepsTheNamesAndNumbersOfSixteenModelsApartFromEachOtherAndFromTheRest) {
  using bake::Trim;
  constexpr int kModels = 16;
  std::vector<std::pair<std::string, Rect>> regions;
  const auto add = [&](Trim trim, int car) {
    regions.emplace_back(Format("trim {} of model {}", static_cast<int>(trim), car), bake::TrimRegion(trim, car));
  };
  // Relies on the values of Trim running from 0 without gaps and ending with kLeather. Plates and
  // names are left out here because they differ by model and are added below.
  for (int trim = 0; trim <= static_cast<int>(Trim::kLeather); ++trim) {
    if (trim != static_cast<int>(Trim::kPlate) && trim != static_cast<int>(Trim::kName))
      add(static_cast<Trim>(trim), 0);
  }
  for (int car = 0; car < kModels; ++car) {
    add(Trim::kName, car);
    add(Trim::kPlate, car);
  }
  for (auto a = regions.begin(); a != regions.end(); ++a) {
    const auto& [name, region] = *a;
    EXPECT_TRUE(region.x >= 0 && region.y >= 0 && region.High().x <= 1 && region.High().y <= 1) << name;
    // Starting after `a` compares each pair once and no region with itself.
    for (auto b = std::next(a); b != regions.end(); ++b)
      EXPECT_FALSE(region.Overlaps(b->second)) << name << ", " << b->first;
  }
}

}  // namespace
}  // namespace kestro
