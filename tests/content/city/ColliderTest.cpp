#include <map>

#include "content/bake/city/ObjectTypes.h"
#include "content/bake/toolkit/MeshBuilder.h"
#include "content/templates/Surfaces.h"
#include "content/templates/city/CityTemplates.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Format.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "game/core/physics/Layers.h"
#include "game/weapons/props/FragileProp.h"
#include "support/SceneTest.h"

namespace kestro::bake {
namespace {

class CityColliders : public SceneTest {
 protected:
  ~CityColliders() override { assets::Clear(); }

  /// The city's templates, with the surfaces that their colliders name.
  static void RegisterCityAndSurfaces() {
    RegisterSurfaces();
    RegisterCity();
  }
  /// What the collider of the city object `name` is made of; empty when it has none.
  static std::string SurfaceOf(std::string_view name) {
    const Ref<Collider> collider = templates::Require(CityObjectTemplate(name)).Get<Collider>();
    return collider && collider->Surface() ? collider->Surface()->name : "";
  }
};

/// The farthest from the upright axis that the model's faces cross the level `height`.
float CutRadius(const MeshBuilder& mesh, float height) {
  float widest = 0;
  for (const Triangle& face : mesh.triangles) {
    for (size_t i = 0; i < face.corners.size(); ++i) {
      const Vec3 a = mesh.vertices[face.corners[i]].position;
      const Vec3 b = mesh.vertices[face.corners[(i + 1) % face.corners.size()]].position;
      if (a.y == b.y || (a.y - height) * (b.y - height) > 0) continue;
      widest = Max(widest, Lerp(a, b, (height - a.y) / (b.y - a.y)).XZ().Length());
    }
  }
  return widest;
}

/// How far an upright capsule reaches from its axis at `height`.
float CutRadius(const CapsuleCollider& capsule, float height) {
  const float half_shaft = capsule.Height() / 2 - capsule.Radius();
  const float past_shaft = Max(std::abs(height - capsule.Center().y) - half_shaft, 0);
  return past_shaft >= capsule.Radius() ? 0 : std::sqrt(Square(capsule.Radius()) - Square(past_shaft));
}

// Up to where crowns, signs, arms and heads spread out: what a walker, a car or the camera meets first.
TEST_F(CityColliders, EveryPostHoldsItsStemFromTheGroundUp) {
  const std::map<std::string, float> stem_tops = {
      {"StreetTree", 2.5f}, {"Oak", 2.5f},     {"Cherry", 2.5f},   {"Maple", 2.5f},      {"Cypress", 0.8f},
      {"Pine", 2.5f},       {"Palm", 3},       {"StreetLamp", 3},  {"Lantern", 3.5f},    {"Signal", 2.3f},
      {"GiveWay", 2},       {"SpeedLimit", 2}, {"ParkingSign", 2}, {"ParasolRed", 1.9f}, {"ParasolTeal", 1.9f},
  };
  RegisterCity();
  for (const ObjectType& type : ObjectTypes()) {
    if (type.solid != ObjectType::Solid::kPost) continue;
    SCOPED_TRACE(type.name);
    ASSERT_TRUE(stem_tops.contains(type.name)) << "a new post: say how high its stem is";
    const Ref<CapsuleCollider> post = templates::Require(CityObjectTemplate(type.name)).Get<CapsuleCollider>();
    ASSERT_TRUE(post);
    // A parasol's towel lies on the ground beside it.
    const MeshBuilder model = type.build();
    for (float height = type.name.starts_with("Parasol") ? 0.3f : 0; height <= stem_tops.at(type.name);
         height += 0.05f) {
      EXPECT_GE(CutRadius(*post, height), CutRadius(model, height)) << "at " << height << " m";
    }
  }
}

// A shot into a hedge throws leaves rather than sparks, a bench knocks like wood under a heel, and a cone is struck
// as plastic and a stack of tyres as rubber, not as the road; only metal sparks as it breaks.
TEST_F(CityColliders, WhatBreaksIsStruckAsWhatItIsMadeOf) {
  const std::map<std::string, std::string> made_of = {
      {"Hedge", "Grass"},      {"Bench", "Wood"},     {"PicketFence", "Wood"},    {"Crate", "Wood"},
      {"ParasolRed", "Wood"},  {"Planter", "Paving"}, {"TrafficCone", "Plastic"}, {"CourseCone", "Plastic"},
      {"TyreStack", "Rubber"}, {"Railing", "Metal"},  {"StreetLamp", "Metal"},    {"Skip", "Metal"},
  };
  RegisterCityAndSurfaces();
  for (const ObjectType& type : ObjectTypes()) {
    if (!type.GivesWay()) continue;
    SCOPED_TRACE(type.name);
    const SceneObject& prop = templates::Require(CityObjectTemplate(type.name));
    const std::string surface = SurfaceOf(type.name);
    ASSERT_FALSE(surface.empty());
    EXPECT_TRUE(templates::IsRegistered(Format("Surfaces/{}/Shot", surface))) << surface << " has no effects";
    const Ref<FragileProp> breaking = prop.Get<FragileProp>();
    ASSERT_TRUE(breaking && breaking->Particles);
    EXPECT_EQ(static_cast<bool>(breaking->Particles->Object().FindChild("Sparks")), surface == "Metal");
    if (made_of.contains(type.name)) {
      EXPECT_EQ(surface, made_of.at(type.name));
    }
  }
}

// Containers, cranes and a ship's deck ring and spark as steel under shots, heels and tyres, and the beach huts knock
// as timber; houses stay stone.
TEST_F(CityColliders, FixturesAreStruckAsWhatTheyAreMadeOf) {
  const std::map<std::string, std::string> made_of = {
      {"Container", "Metal"}, {"ContainersHigh", "Metal"}, {"CraneRed", "Metal"},      {"Tank", "Metal"},
      {"Freighter", "Metal"}, {"Bollard", "Metal"},        {"BillboardSoda", "Metal"}, {"BigWheel", "Metal"},
      {"HutBlue", "Wood"},    {"HutCoral", "Wood"},        {"ShedRust", "Paving"},     {"Hospital", "Paving"},
      {"Fountain", "Paving"},
  };
  RegisterCityAndSurfaces();
  for (const auto& [name, surface] : made_of) EXPECT_EQ(SurfaceOf(name), surface) << name;
}

// A shot along a shop front at head height meets the glass of its windows and doors, and the stone between them.
TEST_F(CityColliders, ShopWindowsAreStruckAsGlassAndTheWallsBetweenThemAsStone) {
  RegisterCityAndSurfaces();
  int fronts = 0;
  for (const ObjectType& type : ObjectTypes()) {
    if (type.signs.empty()) continue;
    ++fronts;
    const Ref<SceneObject> building = templates::Require(CityObjectTemplate(type.name)).Clone();
    std::map<std::string, int> struck;
    const float half = type.size.x / 2;
    for (float x = -half + 0.05f; x < half; x += 0.1f) {
      const auto hit = physics::CastRay({{x, 1.8f, type.size.z / 2 + 3}, Vec3::kBack}, 6, {layers::kShotMask});
      ++struck[hit && hit->surface ? hit->surface->name : "nothing"];
    }
    const int shots = struck["Glass"] + struck["Paving"];
    EXPECT_EQ(shots, RoundToInt(type.size.x / 0.1f)) << type.name;
    EXPECT_GT(struck["Glass"], shots / 2) << type.name;
    EXPECT_GT(struck["Paving"], shots / 8) << type.name;
    // Just above the windows, under the signs, it is stone.
    float top = 0;
    for (const Bounds& pane : type.shop_glass) top = Max(top, pane.max.y);
    // Shots pass the awnings, which only the camera meets.
    const auto above = physics::CastRay({{0, top + 0.1f, type.size.z / 2 + 3}, Vec3::kBack}, 6, {layers::kShotMask});
    ASSERT_TRUE(above) << type.name;
    EXPECT_EQ(above->surface->name, "Paving") << type.name;
    building->DestroyNow();
  }
  EXPECT_GT(fronts, 10);
}

// Balconies, oriels and galleries, a villa's slabs and the hospital's porch stand out of a house's box over the
// pavement: what is seen of a front stops shots, and the camera looking along the street, where it is drawn, not a
// metre behind it.
TEST_F(CityColliders, WhatStandsOutOfAHousesFrontIsStruckWhereItIsDrawn) {
  constexpr float kStep = 0.3f, kFrom = 9;  // Out from the box's front, beyond the hospital's porch (m).
  constexpr float kAllowed = 0.4f;          // A cornice or a sill may stand out this far (m).
  // What shots meet, and the awnings, which only the camera does.
  constexpr uint32_t kCameraMeets = layers::kShotMask | layers::Mask(layers::kAwnings);
  RegisterCityAndSurfaces();
  int houses = 0;
  for (const ObjectType& type : ObjectTypes()) {
    if (type.jutting.empty()) continue;
    const MeshBuilder model = type.build();
    const Ref<SceneObject> building = templates::Require(CityObjectTemplate(type.name)).Clone();
    int seen = 0, passed = 0;
    for (float y = 0.5f; y < type.size.y; y += kStep) {
      for (float x = -type.size.x / 2 + kStep / 2; x < type.size.x / 2; x += kStep) {
        const Ray shot({x, y, type.size.z / 2 + kFrom}, Vec3::kBack);
        float drawn = kInfinity;
        for (const Triangle& face : model.triangles) {
          const auto at = [&](int k) { return model.vertices[face.corners[k]].position; };
          if (const auto hit = HitTriangle(shot, at(0), at(1), at(2))) drawn = Min(drawn, *hit);
        }
        if (drawn > kFrom - kAllowed) continue;
        ++seen;
        const auto struck = physics::CastRay(shot, kFrom, {kCameraMeets});
        passed += !struck || struck->distance > drawn + kAllowed;
      }
    }
    // Some stand out of their box only over their roofs.
    houses += seen > 0;
    EXPECT_EQ(passed, 0) << type.name << ": of " << seen << " shots at what stands out";
    building->DestroyNow();
  }
  EXPECT_GT(houses, 10);
}

// Running along a building he brushes its walls with his shoulder: whatever it shows at his height (pillars and posts,
// steps, a porch or a shop front) stops him where it is drawn, not a step behind, or his arm goes into it.
TEST_F(CityColliders, WhatAFixtureShowsAtABodysHeightStopsHimWhereItIsDrawn) {
  constexpr float kAllowed = 0.08f;  // A sleeve may brush what stands out less, such as a hut's corner posts (m).
  constexpr float kStep = 0.1f;
  RegisterCity();
  int fixtures = 0;
  for (const ObjectType& type : ObjectTypes()) {
    if (type.GivesWay() || type.solid == ObjectType::Solid::kNone || type.kind == ObjectType::Kind::kTree) continue;
    ++fixtures;
    const MeshBuilder model = type.build();
    Bounds drawn_bounds = Bounds::Empty();
    for (const Vertex& vertex : model.vertices) drawn_bounds.Include(vertex.position);
    const Ref<SceneObject> fixture = templates::Require(CityObjectTemplate(type.name)).Clone();
    const float reach = Max(drawn_bounds.Size().x, drawn_bounds.Size().z) / 2 + 1;
    int seen = 0;
    std::vector<Vec3> bare;
    // Walking up to it from each side, where he first touches what is drawn.
    for (const Vec3 in : {Vec3::kBack, Vec3::kForward, Vec3::kLeft, Vec3::kRight}) {
      const Vec3 across = Cross(Vec3::kUp, in);
      for (const float y : {0.3f, 0.8f, 1.3f, 1.8f}) {
        for (float side = -reach; side < reach; side += kStep) {
          const Ray walk(across * side - in * reach + Vec3::kUp * y, in);
          float drawn = kInfinity;
          for (const Triangle& face : model.triangles) {
            const auto at = [&](int k) { return model.vertices[face.corners[k]].position; };
            if (const auto hit = HitTriangle(walk, at(0), at(1), at(2))) drawn = Min(drawn, *hit);
          }
          if (drawn == kInfinity) continue;
          ++seen;
          // He meets a collider first, or one lies beside where he touches it, as beside a post that he grazes.
          const auto struck = physics::CastRay(walk, 2 * reach, {layers::kWorldMask});
          if (struck && struck->distance <= drawn + kAllowed) continue;
          std::array<Ref<Collider>, 4> near;
          const Vec3 touched = walk.origin + in * drawn;
          if (physics::OverlapSphere(touched, kAllowed, near, {layers::kWorldMask}).empty()) bare.push_back(touched);
        }
      }
    }
    EXPECT_GT(seen, 0) << type.name;
    EXPECT_TRUE(bare.empty()) << type.name << ": " << bare.size() << " of the " << seen
                              << " places where he touches it have no collider, such as " << bare[0].x << ", "
                              << bare[0].y << ", " << bare[0].z;
    fixture->DestroyNow();
  }
  EXPECT_GT(fixtures, 40);
}

// A roof's rim or eaves, the canopies over the doors of the showroom, the hospital and the towers' lobbies, and what
// stands on a roof, as plant rooms, water tanks, chimneys and the towers' crowns, stand out of a building's box up
// where the camera rises: seen from above the roof or from below just outside the walls, the camera meets them where
// they are drawn, or it would stand inside them and show their insides as a band across the picture. What stands out
// less than the near plane's distance cannot hold the eye.
TEST_F(CityColliders, RoofsAndWhatStandsOnThemAreMetWhereTheyAreDrawn) {
  const std::array kRoofs = {"Showroom",        "Workshop",       "Hospital",     "Factory",       "ShedBlue",
                             "ShedRust",        "TowerJade",      "TowerNeedle",  "TowerSlant",    "TowerRibbon",
                             "TowerTerracotta", "TowerCopperTop", "TowerEmpress", "TowerBronze",   "HotelWhite",
                             "ChambersGrey",    "TenementRed",    "TenementPale", "TenementBrown", "OldTownPeach",
                             "OldTownCream",    "OldTownChalk",   "Home",         "HouseWhite",    "HouseRose",
                             "VillaWhite",      "VillaTimber"};
  constexpr float kStep = 0.5f, kAbove = 2.5f;    // Over a man's head (m).
  constexpr float kAllowed = 0.3f;                // (m)
  constexpr std::array kOut = {0.25f, 1.f, 2.f};  // Out from the box's walls (m).
  constexpr uint32_t kCameraMeets = layers::kShotMask | layers::Mask(layers::kAwnings);
  RegisterCityAndSurfaces();
  for (const char* name : kRoofs) {
    const ObjectType& type = TypeNamed(name);
    const MeshBuilder model = type.build();
    const Ref<SceneObject> building = templates::Require(CityObjectTemplate(type.name)).Clone();
    const float top = type.size.y + 60;
    int seen = 0, missed = 0;
    std::string first_missed;
    // Over the box, only from above: from below the look would start inside it.
    const auto probe = [&](Vec2 spot, bool over = false) {
      for (const bool down : {true, false}) {
        if (over && !down) continue;
        const Ray look = down ? Ray({spot.x, top, spot.y}, Vec3::kDown) : Ray({spot.x, kAbove, spot.y}, Vec3::kUp);
        float drawn = kInfinity;
        for (const Triangle& face : model.triangles) {
          const auto at = [&](int k) { return model.vertices[face.corners[k]].position; };
          if (const auto hit = HitTriangle(look, at(0), at(1), at(2))) drawn = Min(drawn, *hit);
        }
        if (drawn == kInfinity || look.At(drawn).y < kAbove) continue;
        ++seen;
        const auto met = physics::CastRay(look, top, {kCameraMeets});
        if (met && met->distance <= drawn + kAllowed) continue;
        if (missed++ == 0) first_missed = Format("{} {} from {}", spot.x, spot.y, down ? "above" : "below");
      }
    };
    const Vec2 half = type.size.XZ() / 2;
    for (const float out : kOut) {
      for (float x = -half.x; x <= half.x; x += kStep) {
        for (const float z : {-half.y - out, half.y + out}) probe({x, z});
      }
      for (float z = -half.y; z <= half.y; z += kStep) {
        for (const float x : {-half.x - out, half.x + out}) probe({x, z});
      }
    }
    for (float x = -half.x; x <= half.x; x += kStep) {
      for (float z = -half.y; z <= half.y; z += kStep) probe({x, z}, true);
    }
    EXPECT_GT(seen, 0) << name;
    EXPECT_EQ(missed, 0) << name << ": of " << seen << " looks at it, first from " << first_missed;
    building->DestroyNow();
  }
}

// The hospital's box is its podium's; the wards and the lift tower stand on it, twenty metres higher.
TEST_F(CityColliders, TheHospitalsWardsStandAboveItsBox) {
  constexpr float kWardsFront = 4, kTowerFront = 6.5f;  // (m)
  RegisterCityAndSurfaces();
  const Ref<SceneObject> hospital = templates::Require(CityObjectTemplate("Hospital")).Clone();
  struct Look {
    float x, y, front;
  };
  for (const auto& [x, y, front] : {Look{-20, 20, kWardsFront}, Look{0, 32, kTowerFront}}) {
    const auto met = physics::CastRay({{x, y, 40}, Vec3::kBack}, 40, {layers::kShotMask});
    ASSERT_TRUE(met) << x << " " << y;
    EXPECT_NEAR(met->point.z, front, 0.5f) << x << " " << y;
  }
  hospital->DestroyNow();
}

}  // namespace
}  // namespace kestro::bake
