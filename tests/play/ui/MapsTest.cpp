/*
 * Plays with the minimap and the full map through simulated input, and measures where their
 * cameras, markers and labels end up. A test usually moves the player or a marker's object, runs a
 * few frames so that the maps follow, and then compares pixels with ground positions. The minimap
 * is at hand once the HUD is, while the full map has to be opened first through OpenFullMap. The
 * full map's zoom and camera position and the list of icons are static, shared by the game and the
 * tests. MapLabels adds pictures of its cases when a folder is given.
 */
#include <cstdlib>

#include "HudTest.h"
#include "content/bake/city/Places.h"
#include "engine/platform/Display.h"
#include "engine/platform/Format.h"
#include "engine/render/Camera.h"
#include "game/actors/camera/Cam.h"
#include "game/ai/TrafficItem.h"
#include "game/garage/Diamonds.h"
#include "game/net/NetControl.h"
#include "game/startup/FadeUI.h"
#include "game/ui/map/EscMapRender.h"
#include "game/ui/map/MiniMap.h"
#include "game/ui/map/MiniMapShop.h"
#include "game/ui/map/MiniMap_Icon.h"
#include "game/ui/map/MiniMap_Render.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/weapons/Weapone.h"
#include "harness/VirtualPad.h"

namespace kestro {
namespace {

// Three kinds of coordinates meet here: metres on the ground (x and z), pixels on the screen, and
// shares of the minimap's size.
class Maps : public HudTest {
 protected:
  /// The marker of the place with this name's text, or null.
  static MiniMap_Icon* IconNamed(std::string_view name) {
    // The match is on the whole text and the first one wins. Callers assert the result, since it
    // is null when no icon carries the name.
    for (MiniMap_Icon* icon : MiniMap_Icon::arr) {
      if (icon->infoText == name) return icon;
    }
    return nullptr;
  }
  static MiniMap_Render& Small() { return *Hud().miniMap->render; }
  static MiniMap_Icon& Mark() { return *MiniMap_Icon::globalUserPoint; }
  /// In shares of the minimap.
  static Vec2 PlaceOf(const MiniMap_Icon& icon) {
    // (0.5, 0.5) is the middle and x = 0 the left edge, whatever size the minimap is drawn at.
    const Vec2 place = icon.miniMapImg->Rectangle().AnchoredPosition(), size = Small().rawImage->Rectangle().Size();
    return {place.x / size.x, place.y / size.y};
  }

  void OpenFullMap() {
    MenuEsc::OpenIt()->ResetAllShowAs().needShowMap = true;
    RunFrames(4);
    // Looked up afresh at each opening, so a test that closes the menu and opens it again does not
    // go on with the previous map.
    full = MenuEsc::me->Object().GetBelow<MiniMap_Render>();
    ASSERT_TRUE(full);
  }
  /// Asks the camera that draws the picture.
  Vec2 GroundUnder(Vec2 pixel) const {
    // Turns the pixel into a share of the picture, then lets the camera project it. With a picture
    // from (100, 50) to (500, 450), pixel (300, 150) becomes (0.5, 0.25).
    const auto corners = full->rawImage->Rectangle().WorldCorners();
    const Vec2 offset = pixel - corners[0].XY(), size = (corners[2] - corners[0]).XY();
    return full->useCamera->ViewportToWorld({offset.x / size.x, offset.y / size.y, 1}).XZ();
  }

  /// How far apart two round markers stand, edge to edge (negative where one covers the other).
  static float GapBetween(const UiRect& a, const UiRect& b) {
    // Half of each width is taken for a radius: markers 20 and 30 wide whose centres stand 27
    // apart leave 27 - 25 = 2. Heights are not looked at, so it suits round markers only.
    return DistanceBetween(PointOf(a), PointOf(b)) - (OnScreen(a).Size().x + OnScreen(b).Size().x) / 2;
  }

  // Null until OpenFullMap has run.
  Ref<MiniMap_Render> full;
};

TEST_F(Maps, TheMiniMapTurnsWithTheCameraAndAFarMarkSticksToItsEdge) {
  // The camera's heading laid flat on the ground. The minimap turns with the camera, so this
  // direction is up on it.
  const Vec3 ahead = Cam::me->ParentTr->Forward().WithY(0).Normalized();
  Mark().Object().SetPosition(player->body_pos + ahead * 50);
  Mark().SetEnabled(true);
  RunFrames();
  // The minimap is about 200 m high, so 50 m ahead is a quarter of it above the middle: 0.5 +
  // 0.25.
  EXPECT_LT(DistanceBetween(PlaceOf(Mark()), {0.5f, 0.75f}), 0.01f);

  // 900 m is far outside the minimap's range, so from here on the mark has to be held at the edge.
  Mark().Object().SetPosition(player->body_pos + ahead * 900);
  // The condition itself moves the mouse, so each check by RunUntil turns the view a little
  // further, until what was ahead lies a quarter turn to the left.
  const auto turned_right = [&] {
    MoveMouseBy({3, 0});
    return SignedAngle(ahead, Cam::me->ParentTr->Forward().WithY(0), Vec3::kUp) >= 90;
  };
  ASSERT_TRUE(RunUntil(turned_right));
  EXPECT_NEAR(PlaceOf(Mark()).x, 0, 0.005f);
  // Looser than x, because the turn stops slightly past 90 degrees and that shifts the mark along
  // the edge.
  EXPECT_NEAR(PlaceOf(Mark()).y, 0.5f, 0.05f);

  PutAt(*player, {}, Quat::Looking(ahead).Euler().y);
  RunFrames();
  // The player faces the old heading while the view looks a quarter turn to the right of it, so
  // the arrow points left. -0.95 lets it be off by some 18 degrees.
  EXPECT_LT(Small().PlayerImg->Object().Child(0).Up().x, -0.95f) << "he now heads for the left";

  // A Ref reads as false once its object is gone, which shows that disabling the mark removes its
  // image instead of just hiding it.
  const Ref<UiImage> marker = Mark().miniMapImg;
  Mark().SetEnabled(false);
  RunFrames();
  EXPECT_FALSE(marker);
}

TEST_F(Maps, TheMiniMapZoomsOutWithSpeedEitherWay) {
  const Ref<Control> car = SitInCar();
  // Forwards and in reverse: the zoom has to follow the size of the speed and not its sign.
  for (const float speed : {20.f, -20.f}) {
    car->WakeUpBody();
    car->body->SetVelocity(car->body_dir * speed);
    // Only two frames, so that the car still moves at nearly the speed it was given.
    RunFrames(2);
    EXPECT_NEAR(Small().useCamera->orthographic_size, 130, 2);
  }
}

TEST_F(Maps, TheMarkerMovesOverToACarInASecond) {
  const Ref<Control> car = ParkCar();
  // Both places are taken before he gets in, as his own position is the car's business afterwards.
  const Vec2 on_foot = player->body_pos.XZ(), in_car = car->body_pos.XZ();
  const auto centre = [] { return Small().useCamera->Object().Position().XZ(); };
  player->SetParentControl(car);
  RunFrames();
  // The halfway check below allows half a metre, which would prove little if the two places lay
  // close together.
  ASSERT_GT(DistanceBetween(on_foot, in_car), 3);
  EXPECT_LT(DistanceBetween(centre(), on_foot), 0.5f);
  Run(0.5s);
  // Half of the second has gone, so the centre is half of the way over: about 2 m from a car that
  // was 4 m off.
  EXPECT_NEAR(DistanceBetween(centre(), in_car), DistanceBetween(on_foot, in_car) / 2, 0.5f);
  Run(0.6s);
  // 1.1 seconds in all, past the end of the move. The car's present position is used, not the
  // stored one, since the tolerance is a centimetre.
  EXPECT_LT(DistanceBetween(centre(), car->body_pos.XZ()), 0.01f);
}

// Dead at the wheel, he wakes on foot at the hospital: as the screen clears the minimap is there already, the
// hospital under his arrow, rather than sweeping over from the car.
TEST_F(Maps, WakingAtTheHospitalAfterDyingInACarTheMiniMapIsThereAtOnce) {
  MiniMap_Icon* hospital = IconNamed("map_hospital");
  ASSERT_TRUE(hospital);
  SitInCar();
  player->SetLive(0);
  ASSERT_TRUE(RunUntil([&] { return player->isAlive(); }, 5s));
  // Stops at the first moment the player could see the minimap again. A sweep from the car, which
  // takes a second, would still be under way two frames later.
  ASSERT_TRUE(RunUntil([&] {
    return !player->input->teleport && FadeUI::fadeState == FadeUI::FadeState::Unfaded &&
           Hud().miniMap->root->Object().IsActive();
  }));
  RunFrames(2);
  EXPECT_LT(DistanceBetween(Small().useCamera->Object().Position().XZ(), player->body_pos.XZ()), 0.5f);
  ASSERT_TRUE(hospital->miniMapImg);
  EXPECT_LT(DistanceBetween(PointOf(hospital->miniMapImg->Rectangle()), PointOf(Small().PlayerImg->Rectangle())), 3)
      << "pixels from his arrow";
}

TEST_F(Maps, TheCarsWeaponsAreListedInTheirOrderUntilTheyRunOut) {
  const Ref<Control> car = SitInCar();
  // Rockets are added first but get their count last, so the expected order can only come from the
  // order of the children.
  Weapone& rockets = car->Object().AddChild("Rockets").Add<Weapone>();
  car->Object().AddChild("Mines").Add<Weapone>().SetItemCount(2);
  rockets.SetItemCount(3);
  // The line that the others are modelled on sits among them under the same parent, so the lambda
  // below has to leave it out.
  const SceneObject& pattern = Hud().miniMap->rightPanel->Object();
  const auto lines = [&] {
    std::vector<std::pair<float, std::string>> shown;
    for (const SceneObject* line : pattern.Parent()->Children()) {
      if (line == &pattern || !line->IsActive()) continue;
      shown.emplace_back(line->Get<UiRect>()->AnchoredPosition().y, line->GetBelow<UiText>()->text);
    }
    // Pairs sort by height first, so the result does not depend on the order of the children.
    std::ranges::sort(shown);
    return shown;
  };
  const float height = pattern.Get<UiRect>()->Size().y;
  RunFrames(31);
  // The first line stands at 0 and the next one line's height away. Once the rockets run out, the
  // mines move up to 0.
  const std::vector<std::pair<float, std::string>> both{{0.f, "3 "}, {height, "2 "}}, mines{{0.f, "2 "}};
  EXPECT_EQ(lines(), both);
  rockets.SetItemCount(0);
  RunFrames(31);
  EXPECT_EQ(lines(), mines);
}

TEST_F(Maps, AnIconOutlivesTheControllerThatItFollows) {
  auto& icon = SceneObject::Create("Friend").Add<MiniMap_Icon>();
  icon.spriteTexture = Sprite::FromIcon("account");
  icon.posFromInput =
      InputControl::Create("Friend", InputControl::Type::Ai, &Spawn(ControlArray::Type::Human, {9, 0, 0}));
  RunFrames(2);
  EXPECT_NEAR(icon.position().x, 9, 1);
  icon.posFromInput->Object().Destroy();
  // With its controller destroyed the icon has nothing to follow, and its position has to fall
  // back to zero instead of being read through the dead controller.
  RunFrames(2);
  EXPECT_EQ(icon.position(), Vec3::kZero);

  // at(0) throws if there is no home image. The list must be empty a frame later, so this has to
  // be the only one and must leave the list as it is destroyed.
  MiniMap_Icon::GlobalHomesImages.at(0)->Object().DestroyNow();
  RunFrames();
  EXPECT_TRUE(MiniMap_Icon::GlobalHomesImages.empty());
}

TEST_F(Maps, HealingCostsTwoDiamondsAndIsNotSoldWhereItCannotWork) {
  MiniMapShop& shop = *Hud().miniMap->Object().GetBelow<MiniMapShop>();
  player->SetLive(50);
  // With a net control on the player healing must not be sold: the offer hides, and even a direct
  // call to DoLive leaves the 35 diamonds alone.
  player->net_control = SceneObject::Create("Net").Add<NetControl>();
  // Stepped by hand so that the shop sees the net control before DoLive, without running a whole
  // frame.
  shop.FrameStep();
  shop.DoLive();
  EXPECT_FALSE(shop.live->Object().IsActive());
  EXPECT_EQ(Diamonds::Count(), 35);
  player->net_control = nullptr;

  Tap(Key::Mouse2);
  // Measured at 50 health. Healing fills the bar, so it has to be exactly twice as wide
  // afterwards.
  const float half_bar = Hud().miniMap->liveBar->Size().x;
  Click(PointOf(*shop.live));
  RunFrames(2);
  EXPECT_EQ(Diamonds::Count(), 33);
  EXPECT_FLOAT_EQ(Hud().miniMap->liveBar->Size().x, 2 * half_bar);
  EXPECT_FALSE(shop.live->Object().IsActive());

  Click(PointOf(Small().rawImage->Rectangle()));
  EXPECT_TRUE(MenuEsc::me);
}

// The offer shows where there is something to heal: in a hurt car, and in no car the pool hands out, new or used.
TEST_F(Maps, HealingIsOfferedInAHurtCarAndInNoWholeOne) {
  MiniMapShop& shop = *Hud().miniMap->Object().GetBelow<MiniMapShop>();
  ControlArray& cars = *ControlArray::byType(ControlArray::Type::Car);
  // Seats him, waits for the offer to settle, reads it and takes him out again, so that each case
  // starts on foot.
  const auto offered_in = [&](Control& car) {
    player->SetParentControl(&car);
    Run(0.5s);
    const bool offered = shop.live->Object().IsActive();
    player->SetParentControl(nullptr);
    Run(0.5s);
    return offered;
  };
  Control& fresh = Spawn(ControlArray::Type::Car, {4, 0.7f, 0});
  EXPECT_FALSE(offered_in(fresh)) << "new from the pool, at " << fresh.live();
  fresh.SetLive(60);
  EXPECT_TRUE(offered_in(fresh));
  // Read before the car goes back to the pool, so that the same kind can be asked for again.
  const std::string name = fresh.Object().Get<TrafficItem>()->control_arr_item->name;
  cars.ToFreeArr(fresh.Object());
  const int made = cars.createdCount;
  Control& used = *cars.GetOrCreateByName(name)->control;
  // An unchanged count shows that the pool gave out a returned car. A newly made one would be
  // whole anyway and prove nothing about used ones.
  ASSERT_EQ(cars.createdCount, made) << "the car is taken back from the free ones";
  PutAt(used, {4, 0.7f, 0}, 0);
  // The car went back with 60 health, so this fails if the damage outlives its stay in the pool.
  EXPECT_FALSE(offered_in(used));
}

TEST_F(Maps, AClickOnTheCornersButtonsThrowsNoBlow) {
  MiniMapShop& shop = *Hud().miniMap->Object().GetBelow<MiniMapShop>();
  player->SetLive(50);
  Run(1s);
  Tap(Key::Mouse2);
  // Clicks at a place and tells whether the game took it for a blow. The button state is read
  // while the mouse is still down, as the release would clear it.
  const auto blow_at = [&](Vec2 place) {
    MoveMouseTo(place);
    RunFrames();
    Press(Key::Mouse0);
    RunFrames(2);
    const bool fired = player->input->buts->isPressed(InputBut::But::Human_Fire);
    Release(Key::Mouse0);
    RunFrames(2);
    return fired;
  };
  // Shows that the probe can return true at all, without which the two refusals below would mean
  // nothing.
  EXPECT_TRUE(blow_at(display::Size() * 0.6f)) << "a free cursor still fights away from the corner";
  EXPECT_FALSE(blow_at(PointOf(*shop.live)));
  // The click that threw no blow still reached the heal button. The minimap comes last because
  // clicking it opens the menu.
  EXPECT_EQ(player->live(), Control::kFullHealth);
  EXPECT_FALSE(blow_at(PointOf(Small().rawImage->Rectangle())));
  EXPECT_TRUE(MenuEsc::me);
}

TEST_F(Maps, TheMouseDragsZoomsAndMarksTheFullMap) {
  constexpr Vec2 kFrom{600, 400}, kTo{450, 500};
  OpenFullMap();
  EXPECT_EQ(EscMapRender::menuCamPos.z, 1000) << "as near to the player as the island allows";
  // The ground under the cursor before the drag. Wherever the cursor lets go, the same ground has
  // to lie under it.
  const Vec2 grabbed = GroundUnder(kFrom);
  MoveMouseTo(kFrom);
  Press(Key::Mouse0);
  RunFrames();
  MoveMouseTo(kTo);
  RunFrames();
  Release(Key::Mouse0);
  RunFrames(2);
  EXPECT_LT(DistanceBetween(GroundUnder(kTo), grabbed), 0.5f);
  // Letting go after a drag must not count as a click, which would have set the mark.
  EXPECT_FALSE(Mark().IsEnabled());

  TurnWheel(2);
  RunFrames();
  EXPECT_FLOAT_EQ(full->useCamera->orthographic_size, 480);
  // Near the bottom and the top of the window, outside the map's picture, so neither click may set
  // a mark.
  for (const Vec2 off_the_map : {Vec2{640, 10}, Vec2{640, 700}}) Click(off_the_map);
  EXPECT_FALSE(Mark().IsEnabled());

  Click(kFrom);
  EXPECT_TRUE(Mark().IsEnabled());
  EXPECT_LT(DistanceBetween(Mark().position().XZ(), GroundUnder(kFrom)), 0.5f);
  // Five pixels off is near enough to hit the existing mark, and a click on it removes it instead
  // of setting another.
  Click(kFrom + Vec2{5, 0});
  EXPECT_FALSE(Mark().IsEnabled());

  // A flick that is over before the next frame still drags, and marks nothing.
  const Vec2 flicked = GroundUnder(kTo);
  MoveMouseTo(kTo);
  RunFrames();
  // Press, move and release come with no frame between them, so the game meets the whole drag at
  // once, unlike the one above.
  Press(Key::Mouse0);
  MoveMouseTo(kFrom);
  Release(Key::Mouse0);
  RunFrames(3);
  EXPECT_LT(DistanceBetween(GroundUnder(kFrom), flicked), 0.5f);
  EXPECT_FALSE(Mark().IsEnabled());
}

// Opened at home, by the island's west shore, or out at sea, and zoomed right out, the map shows every shore at once,
// and dragging it does not take any out of sight.
TEST_F(Maps, ZoomedRightOutTheFullMapShowsTheWholeIsland) {
  // Compares the ground under the picture's low and high corners with the land's bounds: the first
  // must lie at or before the low ones, the second at or beyond the high ones.
  const auto expect_the_whole_island = [&] {
    const auto corners = full->rawImage->Rectangle().WorldCorners();
    const Vec2 low = GroundUnder(corners[0].XY()), high = GroundUnder(corners[2].XY());
    EXPECT_LE(low.x, places::kLand.x);
    EXPECT_LE(low.y, places::kLand.y);
    EXPECT_GE(high.x, places::kLand.High().x);
    EXPECT_GE(high.y, places::kLand.High().y);
  };
  for (const Vec3 opened_at : {places::kHome.position, kYard}) {
    SCOPED_TRACE(testing::PrintToString(opened_at));
    // PutAt counts from the yard, so a place in the city has the yard's position taken off. For
    // the yard itself that leaves zero.
    PutAt(*player, opened_at - kYard);
    EscMapRender::isNeedUpZoomAtPlayer = true;
    OpenFullMap();
    MoveMouseTo(PointOf(full->rawImage->Rectangle()));
    // More turns than the zoom needs, so it ends at its limit. The assertion below makes sure of
    // that before the shores are checked.
    for (int turn = 0; turn < 10; ++turn) {
      TurnWheel(-3);
      RunFrames();
    }
    ASSERT_EQ(full->useCamera->orthographic_size, 1100);
    expect_the_whole_island();
    // Drags 400 pixels each way about the middle of the window: first from y 560 to 160, then from
    // 160 to 560.
    for (const float down : {-400.f, 400.f}) {
      MoveMouseTo({640, 360 - down / 2});
      Press(Key::Mouse0);
      RunFrames();
      MoveMouseTo({640, 360 + down / 2});
      RunFrames();
      Release(Key::Mouse0);
      RunFrames(2);
      expect_the_whole_island();
    }
    // Closed again so that the next start place gets a fresh opening.
    MenuEsc::me->BackToGame();
    RunFrames(2);
  }
}

TEST_F(Maps, KeysAndAPadPanZoomAndMarkTheFullMap) {
  VirtualPad pad;
  Run(4s);
  OpenFullMap();
  // Held long enough for the view to run into its limit, which is why an exact value can be
  // expected. The same goes for the zoom below.
  Hold(Key::A, 2s);
  EXPECT_EQ(EscMapRender::menuCamPos.x, -1000);
  Hold(Key::E, 2s);
  EXPECT_EQ(EscMapRender::zoom, 120);
  Tap(Key::Return);
  EXPECT_TRUE(Mark().IsEnabled());

  // Pans down and zooms out at once. The stick is let go before A is pressed, so the view rests
  // while the mark is set.
  pad.PushStick(VirtualPad::Side::kLeft, kDown);
  pad.PullTrigger(VirtualPad::Side::kLeft, 1);
  RunFrames(30);
  pad.PushStick(VirtualPad::Side::kLeft, {});
  pad.Press(VirtualPad::Button::kA);
  RunFrames(2);
  EXPECT_GT(EscMapRender::zoom, 250);
  // The mark set by the key is already there, so its lower z is what shows that the pad moved it
  // to the new middle.
  EXPECT_LT(Mark().position().z, 850);
}

// Opened, the map stands on him, and the confirming key marks its middle: the mark shows over his arrow.
TEST_F(Maps, TheConfirmingKeyRightAfterOpeningMarksTheMiddleOverHisArrow) {
  Run(4s);
  OpenFullMap();
  Tap(Key::Return);
  RunFrames(2);
  ASSERT_TRUE(Mark().IsEnabled());
  EXPECT_LT(DistanceBetween(Mark().position().XZ(), EscMapRender::menuCamPos.XZ()), 1);
  ASSERT_TRUE(Mark().menuImg);
  // Siblings are drawn in order, so the higher index puts the mark on top of the arrow.
  EXPECT_GT(Mark().menuImg->Object().SiblingIndex(), full->PlayerImg->Object().SiblingIndex());
}

// A gun lying about is marked on both maps until he takes it; then its marker goes with it.
TEST_F(Maps, AGunTakenFromTheGroundLeavesBothMaps) {
  const places::Pickup& lawn = places::kPickups[0];
  // Finds the marker by place, within half a metre. It is asked anew each time because the icon
  // goes away with the gun, and a kept pointer would then dangle.
  const auto marker = []() -> MiniMap_Icon* {
    for (MiniMap_Icon* icon : MiniMap_Icon::arr) {
      if (DistanceBetween(icon->position().XZ(), places::kPickups[0].position.XZ()) < 0.5f) return icon;
    }
    return nullptr;
  };
  const Vec3 ahead = Cam::me->ParentTr->Forward().WithY(0).Normalized();
  // Ground to walk on: the block is 2 m high with its centre 1 m below the gun, so its top is
  // level with the gun.
  AddBlock(lawn.position - kYard + Vec3{0, -1, 0}, {12, 2, 12});
  // Six metres short of the gun in the direction of view, so that holding W leads him over it.
  PutAt(*player, lawn.position - kYard - ahead * 6);
  RunFrames(2);
  ASSERT_TRUE(marker());
  EXPECT_TRUE(marker()->miniMapImg);

  Press(Key::W);
  ASSERT_TRUE(RunUntil([&] { return player->selectWeapone->iconText == lawn.weapon; }, 3s));
  Release(Key::W);
  RunFrames(2);
  EXPECT_FALSE(marker()) << "the minimap still marks a gun that he has taken";
  OpenFullMap();
  EXPECT_FALSE(marker()) << "so does the full map";
}

// At rest the minimap shows some 200 m across its height, so a gun ten to twenty-five steps away lies close by his
// arrow, which is drawn over it.
TEST_F(Maps, AGunAFewStepsAwayShowsBesideHisArrow) {
  MiniMap_Icon* gun = nullptr;
  for (MiniMap_Icon* icon : MiniMap_Icon::arr) {
    if (icon->Object().Name() == "Pickup") gun = icon;
  }
  ASSERT_TRUE(gun);
  const Vec3 ahead = Cam::me->ParentTr->Forward().WithY(0).Normalized(), right = Cross(Vec3::kUp, ahead);
  for (const float metres : {10.f, 15.f, 25.f}) {
    for (const Vec3 way : {ahead, right, -ahead, -right}) {
      SCOPED_TRACE(Format("{} m, {} {}", metres, way.x, way.z));
      // The icon hangs below the pickup, so moving the parent takes the gun and its marker along
      // together.
      gun->Object().Parent()->SetPosition(player->body_pos.WithY(0) + way * metres);
      RunFrames(2);
      ASSERT_TRUE(gun->miniMapImg);
      // At 200 m to the minimap's height, 10 m is only a twentieth of it. The marker may touch the
      // arrow, but its middle has to stay clear.
      EXPECT_FALSE(OnScreen(Small().PlayerImg->Rectangle()).Contains(PointOf(gun->miniMapImg->Rectangle())))
          << "its middle lies under his arrow";
    }
  }
}

// A gun lies at the home's door, a few metres from the home's marker, whichever of them showed first: both markers
// show whole, side by side, and the gun's stays over the home's.
TEST_F(Maps, AGunStandsBesideThePlaceItLiesBy) {
  MiniMap_Icon *home = nullptr, *gun = nullptr;
  for (MiniMap_Icon* icon : MiniMap_Icon::arr) {
    if (icon->type == MiniMap_Icon::Type::HomeImg) home = icon;
    if (icon->Object().Name() == "Pickup") gun = icon;
  }
  ASSERT_TRUE(home && gun);
  const Vec3 ahead = Cam::me->ParentTr->Forward().WithY(0).Normalized(), door = player->body_pos.WithY(0) + ahead * 30;
  home->Object().SetPosition(door);
  // The last offset is zero: both markers then want the very same spot and there is no direction
  // to part them by.
  for (const Vec3 off : {Vec3{3, 0, 3}, Vec3{-4, 0, 1}, Vec3{}}) {
    gun->Object().Parent()->SetPosition(door + off);
    for (MiniMap_Icon* first : {gun, home}) {
      SCOPED_TRACE(Format("{} {}, {} first", off.x, off.z, first == gun ? "the gun" : "the home"));
      // Both go off for a frame so that their images are dropped, then come back in the chosen
      // order. The result must not depend on which was made first.
      home->SetEnabled(false);
      gun->SetEnabled(false);
      RunFrames();
      first->SetEnabled(true);
      (first == gun ? home : gun)->SetEnabled(true);
      RunFrames(2);
      ASSERT_TRUE(home->miniMapImg && gun->miniMapImg);
      const UiRect &house = home->miniMapImg->Rectangle(), &pistol = gun->miniMapImg->Rectangle();
      // Centres of round markers that just touch are half of both widths apart: for 20 and 16 that
      // is 18, so 17.5 to 19 passes.
      const float apart = DistanceBetween(PointOf(house), PointOf(pistol)),
                  touching = (OnScreen(house).Size().x + OnScreen(pistol).Size().x) / 2;
      EXPECT_GE(apart, touching - 0.5f) << "one marker covers the other";
      EXPECT_LE(apart, touching + 1) << "the gun stands far from where it lies";
      EXPECT_GT(gun->miniMapImg->Object().SiblingIndex(), home->miniMapImg->Object().SiblingIndex())
          << "the home's marker hides the gun";
      // The arrow has to be the last child, and so drawn over every marker, even after the markers
      // were made again.
      EXPECT_EQ(Small().PlayerImg->Object().SiblingIndex(), Small().PlayerImg->Object().Parent()->ChildCount() - 1);
    }
  }
}

// North stands at the top of the full map, so his arrow there points the way he faces on the ground, whichever way
// the view behind him looks.
TEST_F(Maps, OnTheFullMapHisArrowPointsTheWayHeFaces) {
  for (const float yaw : {0.f, 90.f, 180.f, -90.f, 45.f}) {
    // Only the player is turned, not the view, so an arrow that followed the camera would fail for
    // most of these angles.
    PutAt(*player, {}, yaw);
    RunFrames(2);
    OpenFullMap();
    const Vec2 faces = (player->body_rot * Vec3::kForward).XZ().Normalized();
    const Vec2 arrow = full->PlayerImg->Object().Child(0).Up().XY().Normalized();
    // Ground x and z are compared directly with screen x and y, as north is up. 0.98 allows about
    // 11 degrees.
    EXPECT_GT(Dot(arrow, faces), 0.98f) << "facing " << yaw << " degrees, the arrow points " << arrow.x << ", "
                                        << arrow.y;
    MenuEsc::me->BackToGame();
    RunFrames(2);
  }
}

/// With KESTRO_PICTURES set to a folder, it leaves a picture of each case there.
class MapLabels : public Maps {
 protected:
  // Replaces the base set-up instead of adding to it, so that graphics are started only when
  // pictures are wanted.
  void SetUp() override {
    EnterYard(folder != nullptr);
    WaitForHud();
  }
  const char* const folder = std::getenv("KESTRO_PICTURES");
};

TEST_F(MapLabels, APlacesNameOnTheFullMapIsNeverHiddenByThePlayer) {
  MiniMap_Icon* hospital = IconNamed("map_hospital");
  ASSERT_TRUE(hospital);
  // Centred on the player, and far out, but not so far that the view keeps to the island and leaves the yard.
  EscMapRender::isNeedUpZoomAtPlayer = true;
  EscMapRender::zoom = 900;
  OpenFullMap();
  const Vec2 player_at = PointOf(full->PlayerImg->Rectangle());
  // Where the player's arrow is, from the place (pixels).
  for (const Vec2 off : {Vec2{0, 0}, Vec2{0, 20}, Vec2{0, 35}, Vec2{0, -20}, Vec2{15, 30}}) {
    SCOPED_TRACE(Format("{} {}", off.x, off.y));
    // Subtracting the offset puts the place where the arrow stands off from it: with (0, 20) the
    // place lies 20 pixels below the arrow.
    const Vec2 place = GroundUnder(player_at - off);
    hospital->Object().SetPosition({place.x, 0, place.y});
    RunFrames(3);
    const UiImage& marker = *hospital->menuImg;
    const UiRect& label = *marker.Object().FindChild("Label")->Get<UiRect>();
    // A hidden label would overlap nothing, so it has to be in sight for the next check to count.
    ASSERT_TRUE(label.Object().IsActiveInScene());
    EXPECT_FALSE(OnScreen(label).Overlaps(OnScreen(full->PlayerImg->Rectangle())));
    if (folder) {
      DrawFrame();
      SavePicture(Format("{}/map_label_{}_{}.png", folder, off.x, off.y));
    }
  }
}

// The menu is laid out for a square and drawn smaller on a screen narrower or shorter than that.
TEST_F(MapLabels, OnASmallScreenAPlacesNameKeepsItsLaidOutSize) {
  MiniMap_Icon* hospital = IconNamed("map_hospital");
  ASSERT_TRUE(hospital);
  OpenFullMap();
  for (const auto& [width, height] : {std::pair{480, 720}, {800, 600}, {1280, 720}}) {
    SCOPED_TRACE(Format("{}x{}", width, height));
    // The window changes while the map is open, so the labels have to adapt without a new opening.
    display::SetMode(width, height, false);
    RunFrames(2);
    const Vec2 place = GroundUnder(PointOf(full->rawImage->Rectangle()) + Vec2{0, 60});
    hospital->Object().SetPosition({place.x, 0, place.y});
    RunFrames(3);
    const UiRect& label = *hospital->menuImg->Object().FindChild("Label")->Get<UiRect>();
    ASSERT_TRUE(label.Object().IsActiveInScene());
    // Compares height on the screen with laid-out height: the label must make up for the menu's
    // shrinking, yet grow by no more than 5% where there is nothing to make up for.
    EXPECT_GE(OnScreen(label).height, label.Size().y - 0.5f);
    EXPECT_LE(OnScreen(label).height, label.Size().y * 1.05f) << "grown where the menu is drawn full size";
    if (folder) {
      DrawFrame();
      SavePicture(Format("{}/map_label_{}x{}.png", folder, width, height));
    }
  }
}

// Home has a gun lying at its door, and another down the road: at a distance their markers would hide its own.
TEST_F(MapLabels, AGunsMarkerStandsAsideForAPlaceAndNoMarkerLeavesTheFrame) {
  MiniMap_Icon *hospital = nullptr, *gun = nullptr;
  for (MiniMap_Icon* icon : MiniMap_Icon::arr) {
    if (icon->infoText == "map_hospital") hospital = icon;
    if (icon->Object().Name() == "Pickup") gun = icon;
  }
  ASSERT_TRUE(hospital && gun);
  EscMapRender::isNeedUpZoomAtPlayer = true;
  EscMapRender::zoom = 1100;
  OpenFullMap();
  const Rect frame = OnScreen(full->rawImage->Rectangle());
  const Vec2 place = GroundUnder(PointOf(full->PlayerImg->Rectangle()) - Vec2{0, 120});
  hospital->Object().SetPosition({place.x, 0, place.y});
  // A hidden gun marker covers nothing, so both stepping aside and hiding pass. The place counts
  // with its name as well as its marker.
  const auto covers_the_place = [&] {
    const UiRect& marker = gun->menuImg->Rectangle();
    const UiRect& label = *hospital->menuImg->Object().FindChild("Label")->Get<UiRect>();
    return marker.Object().IsActiveInScene() && (OnScreen(marker).Overlaps(OnScreen(hospital->menuImg->Rectangle())) ||
                                                 OnScreen(marker).Overlaps(OnScreen(label)));
  };
  // Beside the door, down the road, and under the name.
  for (const Vec2 off : {Vec2{4, 0}, Vec2{40, 0}, Vec2{0, 60}}) {
    SCOPED_TRACE(Format("{} {}", off.x, off.y));
    gun->Object().SetPosition({place.x + off.x, 0, place.y + off.y});
    RunFrames(3);
    EXPECT_FALSE(covers_the_place());
    if (folder) SavePicture(Format("{}/map_gun_{}_{}.png", folder, off.x, off.y));
  }
  EscMapRender::zoom = 120;
  // The new zoom has to reach the camera before GroundUnder asks it, or the middle would be worked
  // out at the old scale.
  RunFrames();
  const Vec2 middle = GroundUnder(PointOf(full->rawImage->Rectangle()));
  hospital->Object().SetPosition({middle.x, 0, middle.y});
  gun->Object().SetPosition({middle.x + 40, 0, middle.y});
  RunFrames(3);
  if (folder) SavePicture(Format("{}/map_gun_near.png", folder));
  EXPECT_TRUE(gun->menuImg->Object().IsActiveInScene()) << "near enough, both show";

  // Thousands of metres off, up, to the right and towards the low corner, so the marker has to be
  // pinned to the frame.
  for (const Vec2 far : {Vec2{0, 5000}, Vec2{5000, 0}, Vec2{-3000, -3000}}) {
    gun->Object().SetPosition({place.x + far.x, 0, place.y + far.y});
    RunFrames(3);
    const Rect marker = OnScreen(gun->menuImg->Rectangle());
    SCOPED_TRACE(Format("{} {}", far.x, far.y));
    // The room left on each of the four sides. The smallest has to lie between -0.5 and 2 pixels:
    // less means it sticks out, more means it is not at the edge.
    const Vec2 below = marker.Low() - frame.Low(), above = frame.High() - marker.High();
    EXPECT_GE(Min(Min(below.x, below.y), Min(above.x, above.y)), -0.5f) << "over the frame";
    EXPECT_LE(Min(Min(below.x, below.y), Min(above.x, above.y)), 2) << "against the frame";
  }
  if (folder) SavePicture(Format("{}/map_edge.png", folder));
}

// On the full map too a gun lying at the home's door shows beside the home, clear of its name, rather than hiding.
TEST_F(MapLabels, OnTheFullMapAGunAtTheHomesDoorShowsBesideIt) {
  MiniMap_Icon *home = nullptr, *gun = nullptr;
  for (MiniMap_Icon* icon : MiniMap_Icon::arr) {
    if (icon->type == MiniMap_Icon::Type::HomeImg) home = icon;
    if (icon->Object().Name() == "Pickup") gun = icon;
  }
  ASSERT_TRUE(home && gun);
  EscMapRender::isNeedUpZoomAtPlayer = true;
  OpenFullMap();
  // Far and near: the same few metres between gun and door are far fewer pixels at 600 than at
  // 120.
  for (const float zoom : {600.f, 120.f}) {
    EscMapRender::zoom = zoom;
    RunFrames();
    const Vec2 door = GroundUnder(PointOf(full->rawImage->Rectangle()) + Vec2{80, -60});
    home->Object().SetPosition({door.x, 0, door.y});
    for (const Vec2 off : {Vec2{3, 3}, Vec2{-4, 1}, Vec2{0, 0}, Vec2{0, 8}}) {
      SCOPED_TRACE(Format("zoom {}, {} {}", zoom, off.x, off.y));
      gun->Object().Parent()->SetPosition({door.x + off.x, 0, door.y + off.y});
      RunFrames(3);
      const UiRect &house = home->menuImg->Rectangle(), &pistol = gun->menuImg->Rectangle();
      const UiRect& name = *home->menuImg->Object().FindChild("Label")->Get<UiRect>();
      ASSERT_TRUE(pistol.Object().IsActiveInScene()) << "the home hides the gun";
      EXPECT_GE(GapBetween(house, pistol), -0.5f);
      // The gap may be at most the gun marker's own width, so it cannot dodge the home by going
      // far away.
      EXPECT_LE(GapBetween(house, pistol), OnScreen(pistol).width) << "the gun stands far from where it lies";
      // The name itself may be hidden here, so it is checked only when it is in sight.
      if (name.Object().IsActiveInScene()) {
        const Rect marker = OnScreen(pistol);
        // The marker's box is drawn in by a pixel on each side, so that merely touching the name
        // does not count as covering it.
        EXPECT_FALSE(Rect::FromCorners(marker.Low() + Vec2{1, 1}, marker.High() - Vec2{1, 1}).Overlaps(OnScreen(name)))
            << "the gun covers the home's name";
      }
      if (folder) SavePicture(Format("{}/map_door_{}_{}_{}.png", folder, zoom, off.x, off.y));
    }
  }
}

// Far beyond one edge, where the player is too, two places and two guns stand side by side along it beside his arrow,
// each wholly in the frame, rather than all on one spot.
TEST_F(MapLabels, MarkersPinnedToOneEdgeStandSideBySide) {
  MiniMap_Icon *home = nullptr, *hospital = nullptr, *gun = nullptr;
  for (MiniMap_Icon* icon : MiniMap_Icon::arr) {
    if (icon->type == MiniMap_Icon::Type::HomeImg) home = icon;
    if (icon->infoText == "map_hospital") hospital = icon;
    if (icon->Object().Name() == "Pickup") gun = icon;
  }
  ASSERT_TRUE(home && hospital && gun);
  std::vector<MiniMap_Icon*> far{home, hospital, gun};
  // A fourth marker made on the spot, placed by its own object, as the places are.
  auto& friend_icon = SceneObject::Create("Friend").Add<MiniMap_Icon>();
  friend_icon.spriteTexture = Sprite::FromIcon("account");
  far.push_back(&friend_icon);
  EscMapRender::isNeedUpZoomAtPlayer = true;
  EscMapRender::zoom = 300;
  OpenFullMap();
  const Rect frame = OnScreen(full->rawImage->Rectangle());
  const Vec2 middle = GroundUnder(PointOf(full->rawImage->Rectangle()));
  for (const Vec2 way : {Vec2{0, 1}, Vec2{1, 0}, Vec2{0, -1}}) {
    SCOPED_TRACE(Format("towards {} {}", way.x, way.y));
    for (size_t i = 0; i < far.size(); ++i) {
      // The markers go 2000, 2010, 2020 and 2030 m out in one line, so pinning alone would put
      // them all on nearly the same spot of the edge.
      const Vec2 at = middle + way * (2000 + 10.f * i);
      (far[i]->Object().Name() == "Pickup" ? *far[i]->Object().Parent() : far[i]->Object())
          .SetPosition({at.x, 0, at.y});
    }
    // He stands 20 m beyond the last marker on the same line, so his arrow competes for that spot
    // too.
    const Vec2 he = middle + way * 2050;
    PutAt(*player, Vec3{he.x, 0, he.y} - kYard);
    RunFrames(3);
    for (size_t i = 0; i < far.size(); ++i) {
      const UiRect& marker = far[i]->menuImg->Rectangle();
      ASSERT_TRUE(marker.Object().IsActiveInScene()) << far[i]->Object().Name();
      const Rect box = OnScreen(marker);
      EXPECT_GE(box.x, frame.x - 0.5f);
      EXPECT_GE(box.y, frame.y - 0.5f);
      EXPECT_LE(box.High().x, frame.High().x + 0.5f);
      EXPECT_LE(box.High().y, frame.High().y + 0.5f);
      // Each marker is measured against those before it, which covers every pair once.
      for (size_t j = 0; j < i; ++j)
        EXPECT_GE(GapBetween(marker, far[j]->menuImg->Rectangle()), -0.5f)
            << far[i]->Object().Name() << " covers " << far[j]->Object().Name();
      EXPECT_GE(GapBetween(marker, full->PlayerImg->Rectangle()), -0.5f)
          << "his arrow covers " << far[i]->Object().Name();
    }
    const UiRect& home_name = *home->menuImg->Object().FindChild("Label")->Get<UiRect>();
    const UiRect& hospital_name = *hospital->menuImg->Object().FindChild("Label")->Get<UiRect>();
    // Either name may be hidden to make room, so they are compared only when both are in sight.
    if (home_name.Object().IsActiveInScene() && hospital_name.Object().IsActiveInScene()) {
      EXPECT_FALSE(OnScreen(home_name).Overlaps(OnScreen(hospital_name))) << "the places' names cross";
    }
    if (folder) SavePicture(Format("{}/map_edge_{}_{}.png", folder, way.x, way.y));
  }
}

}  // namespace
}  // namespace kestro
