/*
 * Checks how surface data is found from a hit and what it does to wheels, tyre marks, bullet holes
 * and footsteps. The tests register surfaces by name, put one on the fixture's ground and then
 * drive or fire on it. Pave has to come after the surface is filled in and before the drive, since
 * it also clears the contacts the wheels still hold.
 */
#include "TestTrack.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/components/Created.h"
#include "game/core/physics/hPhysics.h"
#include "game/startup/settings/SettingsQuality.h"
#include "game/vehicles/physics/CarPhWheel.h"
#include "game/vehicles/surfaces/PhMatByTriangleIndex.h"
#include "game/vehicles/surfaces/PhysicMaterialData.h"
#include "game/vehicles/wheels/CarWheel.h"

namespace kestro {
namespace {

class Surfaces : public TestTrack {
 protected:
  PhysicMaterialData& AddSurface(std::string name) {
    PhysicMaterialData& surface = SceneObject::Create(name).Add<PhysicMaterialData>();
    surface.mat = std::make_shared<SurfaceMaterial>(SurfaceMaterial{name});
    return surface;
  }
  // Runs a frame so that a new surface is in place before it is used, then clears each wheel's
  // contact so that nothing found on the old ground is carried over.
  void Pave(const PhysicMaterialData& surface) {
    RunFrames();
    ground->SetSurface(surface.mat);
    for (const Ref<CarWheel>& wheel : car->wheels) wheel->ph_wheel->contactInfo.Reset();
  }
};

TEST_F(Surfaces, AHitFindsItsDataByTriangleAndByNameButNotOnceThatIsDestroyed) {
  PhysicMaterialData& road = AddSurface("Road");
  PhysicMaterialData& grass = AddSurface("Grass");
  grass.foot.isDefault = true;
  // Each number is the last triangle of its range: up to 9 is road, 10 to 19 is grass, and 20 has
  // no entry. The grass entry is a copy of the material, so it can only be matched by name, not by
  // pointer.
  ground->Object().Add<PhMatByTriangleIndex>().matToPhMat = {{9, road.mat},
                                                             {19, std::make_shared<SurfaceMaterial>(*grass.mat)}};
  RunFrames();

  ContactInfo contact;
  // The grass row must stay last: it leaves `contact` on the surface that is destroyed below.
  const std::pair<int, PhysicMaterialData*> cases[] = {{-1, &road}, {9, &road}, {20, nullptr}, {10, &grass}};
  for (const auto& [triangle, surface] : cases) {
    contact.SetHit({.collider = ground, .triangle = triangle});
    EXPECT_EQ(contact.phMatData(), surface) << triangle;
  }
  EXPECT_EQ(PhysicMaterialData::defFoot(), &grass.foot);

  // Held here because `grass` must not be touched once it is destroyed, while the lookup still
  // needs its material.
  const SurfaceMaterialPtr material = grass.mat;
  grass.DestroyNow();
  EXPECT_FALSE(contact.phMatData());
  EXPECT_FALSE(PhysicMaterialData::Get(material));
  EXPECT_FALSE(PhysicMaterialData::defFoot());
}

TEST_F(Surfaces, SlipperyGroundLengthensAStop) {
  // Measures only from where braking begins, so it does not matter that the second call sets off
  // at about 20 km/h instead of from rest.
  const auto stopping_distance = [&] {
    DriveUntil({.v_up = 1}, [&] { return Kmh() > 70; });
    const float from = car->body_pos.z;
    DriveUntil({.v_break = 1}, [&] { return Kmh() < 20; });
    return car->body_pos.z - from;
  };
  const float on_road = stopping_distance();
  PhysicMaterialData& ice = AddSurface("Ice");
  ice.wheel.Friction = Curve::Constant(0.3f);
  Pave(ice);
  EXPECT_GT(stopping_distance(), 1.5f * on_road);
}

TEST_F(Surfaces, AHandbrakeTurnSmokesSquealsAndLeavesMarksAndThenGivesItsEffectBack) {
  PhysicMaterialData& road = AddSurface("Road");
  road.wheel.SledMat = Material::Create("MarkDiffuse");
  road.wheel.particlesAndSound = SceneObject::CreateTemplate("Skid");
  road.wheel.particlesAndSound->Add<ParticleSystem>();
  AddSound(*road.wheel.particlesAndSound);
  Pave(road);
  DriveUntil({.v_up = 1}, [&] { return Kmh() > 60; });
  Drive({.v_left = 1, .v_hadbreak = 1}, 1);

  // The fixture adds the front pair of wheels first, so the last one is at the rear.
  const CarWheel& rear = *car->wheels.back();
  const auto effects = [] {
    return std::ranges::count_if(CachParticles::me().items, [](const CachParticles::Item& item) {
      return item.isBusy && item.sound->IsPlaying() && item.systesm.front()->LiveCount() > 0;
    });
  };
  EXPECT_GE(effects(), 2);
  const MeshData& marks = rear.mats.at(0).renderer->SharedMesh()->Data();
  Bounds drawn = Bounds::Empty();
  for (size_t i = 0; i < marks.positions.size(); ++i) {
    // Red above zero tells vertices that carry a mark from those not drawn on; counting the others
    // would spoil the bounds.
    if (marks.colors[i].r > 0) drawn.Include(marks.positions[i]);
  }
  EXPECT_GT(drawn.Size().z, 8);
  EXPECT_NEAR(drawn.min.y, 0.03f, 0.01f);
  // The marks must reach to within 10 cm of where the tyre touches the ground now.
  EXPECT_LT(DistanceBetween(drawn.ClosestPoint(rear.ph_wheel->mContactPointWs), rear.ph_wheel->mContactPointWs), 0.1f);

  Wait(8);
  EXPECT_EQ(std::ranges::count(CachParticles::me().items, true, &CachParticles::Item::isBusy), 0);
}

TEST_F(Surfaces, TyreMarksShareABudgetThatGivesUpTheRingDrawnOnLongestAgo) {
  const SceneObject& rings = *Created::AddTo(SceneObject::Create("Created")).Sleds;
  PhysicMaterialData& road = AddSurface("Road");
  road.wheel.SledMat = Material::Create("MarkDiffuse");
  Pave(road);
  // Each element starts a ring of its own and belongs to no wheel of the car.
  const auto new_rings = [](int count) {
    std::vector<TireSledMaterial> made;
    for (int i = 0; i < count; ++i) made.emplace_back(Material::Create("MarkDiffuse"));
    return made;
  };
  // Returns how many rings the car's wheels hold after a handbrake turn, having checked that none
  // of those was taken away.
  const auto slide = [&] {
    DriveUntil({.v_up = 1}, [&] { return Kmh() > 60; });
    Drive({.v_left = 1, .v_hadbreak = 1}, 1);
    int held = 0;
    for (const Ref<CarWheel>& wheel : car->wheels) {
      held += static_cast<int>(wheel->mats.size());
      for (const TireSledMaterial& marks : wheel->mats) EXPECT_FALSE(marks.IsLost());
    }
    return held;
  };

  // Marks of other wheels, of which the first has been drawn on since the others.
  std::vector<TireSledMaterial> others = new_rings(TireSledMaterial::kMostRings - 1);
  // Drawing on the first one makes it the most recent of the set, though it was made first.
  others.front().Update(*car->wheels.front(), others.front().fromMat.get());
  const int held = slide();
  ASSERT_GE(held, 2);
  EXPECT_EQ(rings.ChildCount(), TireSledMaterial::kMostRings);
  EXPECT_FALSE(others.front().IsLost());
  // With `held` rings for the car the total is `held` - 1 over the limit, and the oldest go first.
  // If the car holds 3, others[1] and others[2] are lost; others[0] is spared as it was drawn on
  // last.
  for (int i = 1; i < static_cast<int>(others.size()); ++i) EXPECT_EQ(others[i].IsLost(), i < held) << i;

  // Newer marks take every ring of the car's, and its wheels start new ones.
  const std::vector<TireSledMaterial> newer = new_rings(TireSledMaterial::kMostRings);
  Wait(3);
  EXPECT_GE(slide(), 2);
  EXPECT_EQ(rings.ChildCount(), TireSledMaterial::kMostRings);
}

TEST_F(Surfaces, BulletHolesAreCappedAndNeverLeftOnWhatMoves) {
  PhysicMaterialData& wall = AddSurface("Wall");
  wall.decalOnShot = SceneObject::CreateTemplate("Hole");
  wall.decalOnShot->Add<MeshRenderer>(nullptr, Material::Create("Unlit"));
  RunFrames();
  // A hit on a rigid body must leave no hole, as the hole would not move along with it.
  wall.ShotParticles({}, {.rigidbody = car->body});
  EXPECT_TRUE(wall.created_decals.empty());

  wall.ShotParticles({}, {.point = {1, 2, 3}, .hitNormal = Vec3::kBack});
  const Ref<SceneObject> first = wall.created_decals.at(0);
  // The hole is set 3 cm off the wall along its normal: 3 - 0.03 = 2.97.
  EXPECT_TRUE(Near(first->Position(), {1, 2, 2.97f}));
  EXPECT_TRUE(Near(first->Up(), Vec3::kBack));
  // The limit of 31 below belongs to this quality setting, so any other would make the count
  // meaningless.
  ASSERT_EQ(SettingsQuality::type, SettingsQuality::Types::Good);
  // The first hole and thirty of these fill the 31 places. The last shot then reuses the oldest
  // hole, which moves to the back of the list.
  for (int i = 0; i < 31; ++i) wall.ShotParticles({}, {.hitNormal = Vec3::kUp});
  EXPECT_EQ(wall.created_decals.size(), 31u);
  EXPECT_EQ(wall.created_decals.back(), first);
}

TEST_F(Surfaces, FootstepsThatOverlapGetSourcesOfTheirOwn) {
  PhysicMaterialData::Foot foot{.sounds = {AddSound(SceneObject::Create("Steps").AddChild("Step"))}};
  // All four come at once. The three loud steps need a source each, and the one at 0.005 must not
  // take any, so one source grows to three.
  for (const float volume : {1.f, 0.005f, 1.f, 1.f}) foot.Play({1, 2, 3}, volume);
  ASSERT_EQ(foot.sounds.size(), 3u);
  EXPECT_TRUE(foot.sounds.back()->IsPlaying());
  EXPECT_EQ(foot.sounds.back()->Object().Position(), (Vec3{1, 2, 3}));
}

}  // namespace
}  // namespace kestro
