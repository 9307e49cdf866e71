#pragma once

#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "game/garage/GunShop_Item.h"
#include "game/startup/FadeUI.h"
#include "game/startup/Localize.h"
#include "game/ui/hud/GameUI.h"
#include "harness/YardTest.h"

namespace kestro {

/// The player on the yard, with the HUD in sight.
class HudTest : public YardTest {
 protected:
  static constexpr Key kEnterKey = Key::E, kWeaponKey = Key::Mouse1;
  static constexpr Vec2 kUp{0, 1}, kDown{0, -1}, kLeft{-1, 0}, kRight{1, 0};

  void SetUp() override {
    EnterYard();
    WaitForHud();
  }
  void WaitForHud() {
    ASSERT_TRUE(RunUntil([] { return FadeUI::fadeState == FadeUI::FadeState::Unfaded; }));
    RunFrames(2);
  }

  /// Holds a wheel's key, and flicks the mouse towards a sector.
  void PointWheel(Key key, Vec2 direction) {
    Press(key);
    RunFrames(20);
    for (int frame = 0; frame < 10; ++frame) {
      MoveMouseBy(direction.Normalized() * 18);
      RunFrames();
    }
  }
  void Choose(Key key, Vec2 direction) {
    PointWheel(key, direction);
    Release(key);
    RunFrames(2);
  }

  /// To the player's right, facing the same way.
  Ref<Control> ParkCar() {
    const Ref<Control> car = Spawn(ControlArray::Type::Car, {4, 0.7f, 0});
    Run(1s);
    return car;
  }
  Ref<Control> SitInCar() {
    const Ref<Control> car = ParkCar();
    player->SetParentControl(car);
    Run(1s);
    return car;
  }

  static GameUI& Hud() { return *GameUI::me; }
};

}  // namespace kestro
