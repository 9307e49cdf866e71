#include "engine/render/Light.h"
#include "engine/render/Rendering.h"
#include "game/actors/camera/Cam.h"
#include "game/startup/settings/SettingsRender.h"
#include "game/world/environment/WaterSettings.h"
#include "harness/YardTest.h"

namespace kestro {
namespace {

/// What the render settings and the view do to the sun and the sea.
class SkyAndSea : public YardTest {
 protected:
  static bool Flares() { return render::GetEnvironment().sun->flare != nullptr; }
  void ViewUntil(bool first_person) {
    for (int views = 0; views < 6 && Cam::isFirstPerson() != first_person; ++views) {
      Tap(Key::C);
      Run(0.2s);
    }
    ASSERT_EQ(Cam::isFirstPerson(), first_person);
  }
};

// The glare is for a camera outside the body, and too dear for a machine that has thinned out the city.
TEST_F(SkyAndSea, TheSunFlareLeavesInTheFirstPersonViewAndAtLowObjectDensity) {
  EnterYard();
  SettingsValues::me->render->objects_dencity.Set(21);
  ASSERT_TRUE(Flares());
  ViewUntil(true);
  EXPECT_FALSE(Flares());
  ViewUntil(false);
  EXPECT_TRUE(Flares());

  SettingsValues::me->render->objects_dencity.Set(20);
  EXPECT_FALSE(Flares());
  SettingsValues::me->render->objects_dencity.Set(21);
  EXPECT_TRUE(Flares());
}

TEST_F(SkyAndSea, TheSeaRefractsOnlyWithReflectionsOn) {
  using enum WaterSurface::Mode;
  EnterYard();
  const Ref<WaterSurface> sea = WaterSettings::me->created->Get<WaterSurface>();
  ASSERT_TRUE(sea);
  SettingsValues::Render& settings = *SettingsValues::me->render;
  EXPECT_EQ(sea->GetMode(), settings.reflection.IsOn() ? kRefractive : kSimple);
  for (const bool on : {false, true, false}) {
    settings.reflection.Set(on);
    EXPECT_EQ(sea->GetMode(), on ? kRefractive : kSimple) << on;
  }
}

}  // namespace
}  // namespace kestro
