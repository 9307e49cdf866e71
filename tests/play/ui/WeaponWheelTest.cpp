/*
 * Plays the weapon wheel, the seat wheel and the HUD weapon button through simulated keys, mouse
 * and gamepad, then reads the result from the player, the HUD and the clock. A typical test stocks
 * weapons or money, holds a key to open a wheel, points, and releases to choose; frames are run
 * between steps so that the game sees each input. PointWheel leaves its key held, whereas Choose
 * plays the gesture through to the release. One fixture serves the wheels on foot and in a car, a
 * second repeats the button's layout at several window sizes, and a third boots as an Android
 * phone.
 */
#include "HudTest.h"
#include "engine/math/Random.h"
#include "engine/platform/Display.h"
#include "engine/scene/Timing.h"
#include "game/actors/camera/Cam.h"
#include "game/garage/CarMaterial.h"
#include "game/garage/Money.h"
#include "game/net/NetControl.h"
#include "game/ui/hud/WeaponeTool.h"
#include "game/ui/hud/WeaponeUI_Tool.h"
#include "game/ui/hud/WeaponeUI_ToolItem.h"
#include "game/ui/map/MiniMap.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/ui/wheels/UI_SitSelect.h"
#include "game/ui/wheels/WeaponeSelectItem.h"
#include "game/vehicles/CarControl.h"
#include "game/weapons/Weapone.h"
#include "game/weapons/WeaponeInfo.h"
#include "harness/VirtualPad.h"
#include "support/ErrorWatch.h"

namespace kestro {
namespace {

class WeaponWheel : public HudTest {
 protected:
  // Dereferences the selected weapon without a check, so it may be called only while the player
  // has one.
  std::string Selected() const { return player->selectWeapone->infoFrom->Name(); }
  static WeaponeSelect& Wheel() { return *Hud().weaponeSelect; }
  // For an action that is reached by turning the wheel first. The wheel needs a couple of frames
  // to open before it can be turned, and the key is still down when Choose begins its own gesture.
  void ChooseAction(Vec2 direction) {
    Press(kWeaponKey);
    RunFrames(2);
    TurnWheel(1);
    Choose(kWeaponKey, direction);
  }
};

TEST_F(WeaponWheel, PausesOffersOwnedWeaponsAndSelectsOnReleaseEvenInDebt) {
  // A negative balance must not stop him from drawing a weapon he already owns.
  Money::Set(-5);
  GunShop_Item::Take("Gun");
  GunShop_Item::Take("Ak47");
  PointWheel(kWeaponKey, kRight);
  EXPECT_EQ(timing::TimeScale(), 0);
  EXPECT_FALSE(Hud().miniMap->root->Object().IsActive());
  EXPECT_EQ(Wheel().txt->ui()->text, "Pistol");
  // The pointing motion has ended, so these frames let the marker drift back while the key stays
  // held. The choice must come from the slot that is lit, not from where the marker is at the
  // release.
  RunFrames(90);
  Release(kWeaponKey);
  RunFrames(2);
  EXPECT_EQ(Selected(), "Gun") << "the slot stays lit when the marker has drifted back";
  EXPECT_EQ(timing::TimeScale(), 1);

  Choose(kWeaponKey, kDown);
  EXPECT_EQ(Selected(), "Gun") << "the slot of a weapon that he lacks is empty";
}

TEST_F(WeaponWheel, AfterEitherWheelTheViewEasesBackIntoTurningWithTheMouse) {
  // Gives the yaw gained from six mouse moves of 20, one per frame, as an absolute value so that
  // the sign of the turn does not matter.
  const auto turn = [&] {
    const float before = Cam::me->last_yaw;
    for (int frame = 0; frame < 6; ++frame) {
      MoveMouseBy({20, 0});
      RunFrames();
    }
    return std::abs(Cam::me->last_yaw - before);
  };
  // The same motion is measured twice after each wheel: straight after the choice, and a second
  // later when the view should react in full. The first must be less than half of the second, so a
  // yaw of 10 later allows less than 5 at once.
  for (const Key key : {kWeaponKey, kEnterKey}) {
    Choose(key, kLeft);
    const float at_once = turn();
    Run(1s);
    const float later = turn();
    EXPECT_GT(later, 1) << "the mouse has not turned the view";
    EXPECT_LT(at_once, later / 2) << "the motion that chose in the wheel turns the view straight after it";
  }
}

TEST_F(WeaponWheel, ALongFrameDoesNotThrowTheMarkerToTheOtherSide) {
  PointWheel(kWeaponKey, kRight);
  const Ref<UiImage> lit = Wheel().lastSelectImage;
  const double now = timing::RealTime();
  // The clock now stands a quarter of a second ahead and stays there, so the single step below
  // sees one long frame. Real time is replaced because the game's time scale is 0 while the wheel
  // is open.
  timing::SetRealTimeSource([now] { return now + 0.25; });
  Wheel().FrameStep();
  // The marker was pointed right, so a negative x would mean that one step carried it past the
  // middle and on to the opposite slots.
  EXPECT_GE(Wheel().tempCursor->AnchoredPosition().x, 0);
  EXPECT_EQ(Wheel().lastSelectImage, lit);
}

TEST_F(WeaponWheel, APadTogglesTheGroupOnceForTwoQuickPressesAndFaints) {
  using Button = VirtualPad::Button;
  VirtualPad pad;
  Run(4s);
  // The shoulder button stays down through both presses, as its release is what chooses.
  pad.Press(Button::kLeftShoulder);
  // The two presses begin four frames apart and must count as a single toggle. The frames on both
  // sides of each change let the game see the button go down and come up.
  for (int press = 0; press < 2; ++press) {
    RunFrames(2);
    pad.Press(Button::kDown);
    RunFrames(2);
    pad.Release(Button::kDown);
  }
  EXPECT_EQ(Wheel().subType, WeaponeSelect::SubType::Human);
  pad.PushStick(VirtualPad::Side::kRight, kRight);
  RunFrames(2);
  pad.Release(Button::kLeftShoulder);
  RunFrames(10);
  EXPECT_TRUE(player->ragdoll->isRagdolled());
}

TEST_F(WeaponWheel, ChangesTheCharacterInPlaceButNeverAReplicatedOne) {
  const Ref<InputControl> user = InputControl::firstUser;
  // Having a net control is what marks the player as replicated. The item's event is then called
  // directly, and the user must still control the same character afterwards.
  player->net_control = SceneObject::Create("Net").Add<NetControl>();
  Wheel().Object().FindDescendant("Human_Skin")->Get<WeaponeSelectItem>()->doEvent(user);
  EXPECT_EQ(user->current, player);
  // Without the net control the change is allowed again, which the rest of the test depends on.
  player->net_control = nullptr;

  GunShop_Item::Take("Gun");
  const std::string before = player->Name();
  ChooseAction(kLeft);
  Run(1s);
  EXPECT_NE(user->current->Name(), before);
  // The two are his bare hands, which count as a weapon, and the gun he took.
  EXPECT_EQ(user->current->weapones.size(), 2u) << "he keeps his gun";
  EXPECT_LT(DistanceBetween(user->current->body_pos, kYard), 1);
  // Walking away shows that the user's input now reaches the new character, which merely standing
  // in the right place would not prove.
  Hold(Key::W, 1s);
  EXPECT_GT(DistanceBetween(user->current->body_pos, kYard), 1);
}

TEST_F(WeaponWheel, ACarsServicesArePaidForOrNotDone) {
  const Ref<CarControl> car = SitInCar()->ToCar();
  car->SetLive(40);
  // One short of enough for the repair: neither the damage nor the balance may change, so a
  // refused service costs nothing.
  Money::Set(1499);
  Choose(kWeaponKey, kRight);
  EXPECT_EQ(car->live(), 40);
  EXPECT_EQ(Money::Count(), 1499);

  // Repair and paint together must use up exactly 1800. The money left after the repair pays for
  // the paint, so the order of the two choices matters to the final balance of 0.
  Money::Set(1800);
  Choose(kWeaponKey, kRight);
  EXPECT_GT(car->live(), 80);
  const Color paint = car->carMaterial->body.color;
  Choose(kWeaponKey, kLeft);
  EXPECT_NE(car->carMaterial->body.color, paint);
  EXPECT_EQ(Money::Count(), 0);

  const int view = Cam::me->current_slot;
  Choose(kWeaponKey, kUp);
  EXPECT_NE(Cam::me->current_slot, view);
  // Getting out comes last, since the other choices here need him in the car. It takes time, hence
  // the wait until he has no parent control.
  Choose(kWeaponKey, kDown);
  EXPECT_TRUE(RunUntil([&] { return !player->parent_control; }, 3s));
}

TEST_F(WeaponWheel, ADeliveredCarStandsBesideThePlayer) {
  // The offset is turned by the player's own rotation, so the place is 1.5 to his side and 1.5
  // along his z axis, about 2.1 away whichever way he faces.
  const Vec3 place = player->body_pos + player->body_rot * Vec3{1.5f, 0, 1.5f};
  player->StartRoutine(WeaponeSelectItem::DeliveryCar(player));
  const auto& cars = ControlArray::byType(ControlArray::Type::Car)->used_items;
  // Delivery runs as a routine and the car may appear some frames later. The assertion also guards
  // the call to back() below, which needs a list that is not empty.
  ASSERT_TRUE(RunUntil([&] { return !cars.empty(); }));
  // Height is left out of the comparison, as the car's centre and the player's need not be level.
  EXPECT_LT(DistanceBetween(cars.back()->control->body->Object().Position().XZ(), place.XZ()), 0.5f);
}

TEST_F(WeaponWheel, TheReleaseCheckFindsAnItemThatCouldNeverShow) {
  EXPECT_TRUE(Wheel().CheckOnRelease());
  // An item switched off by itself would stay hidden even with its wheel open, so the check must
  // fail and name it. The intact wheel passes first, which ties the failure to this one change.
  Wheel().Object().FindDescendant("Car_Fix")->SetActive(false);
  ExpectError("Object(Car_Fix) is disabled WeaponeSelect");
  EXPECT_FALSE(Wheel().CheckOnRelease());
}

TEST_F(WeaponWheel, AFreeCursorClicksAnItem) {
  GunShop_Item::Take("Gun");
  GunShop_Item::Take("Uzi");
  // Frees the cursor, so that the mouse moves a pointer instead of turning the view.
  Tap(Key::Mouse2);
  MoveMouseTo(display::Size() / 2);  // Off the minimap, where the key would not count.
  Press(kWeaponKey);
  RunFrames(3);
  Click(PointOf(*Wheel().Object().FindDescendant("Player_Gun")->Get<UiRect>()));
  // The key has not been released here, so it is the click that both chose the gun and ended the
  // selection.
  EXPECT_FALSE(WeaponeSelect::isStartSelect);
  EXPECT_EQ(Selected(), "Gun");
}

TEST_F(WeaponWheel, EscapeWithAWheelOpenLeavesNothingStuck) {
  for (const Key key : {kWeaponKey, kEnterKey}) {
    PointWheel(key, kRight);
    Tap(Key::Escape);
    // The key comes up after Escape, when the wheel may already be gone; a wheel that still waited
    // for this release would show up in the checks below.
    Release(key);
    Run(1s);
    // Escape may have opened the menu or just closed the wheel. Both are accepted, and a second
    // Escape is sent only if there is a menu to leave.
    if (MenuEsc::me) Tap(Key::Escape);
    Run(2s);
    EXPECT_FALSE(MenuEsc::me);
    EXPECT_EQ(timing::TimeScale(), 1);
    EXPECT_FALSE(Wheel().Object().IsActive());
    EXPECT_FALSE(Hud().sitSelect->Object().IsActive());
  }
}

// The menu comes up over the street, so the wheel must not be left over the menu, nor choose when its key comes up.
TEST_F(WeaponWheel, ThePauseMenuShutsAWheelHeldOpenAndNothingIsChosen) {
  GunShop_Item::Take("Gun");
  // Starts with bare hands, so that a gun chosen by mistake from the slot on the right would
  // change the selection.
  Choose(kWeaponKey, kUp);
  ASSERT_EQ(Selected(), "Hand");
  // Gives the seat wheel a car to offer; without one its release could not wrongly seat him.
  ParkCar();
  for (const Key key : {kWeaponKey, kEnterKey}) {
    SCOPED_TRACE(EnumName(key));
    PointWheel(key, kRight);
    // Either wheel may be the open one, depending on the key. If neither were, the checks after
    // Escape would pass without testing anything.
    ASSERT_TRUE(WeaponeSelect::isStartSelect || UI_SitSelect::isStartSelect);
    Tap(Key::Escape);
    ASSERT_TRUE(MenuEsc::me);
    EXPECT_FALSE(Wheel().Object().IsActive());
    EXPECT_FALSE(Hud().sitSelect->Object().IsActive());
    Release(key);
    RunFrames(2);
    EXPECT_EQ(Selected(), "Hand");
    EXPECT_EQ(CarState(), PlayerInCar::CarState::None) << "the seat wheel took him to the car";
    Run(500ms);
    Tap(Key::Escape);
    Run(1s);
    // The next round needs the street again, so a menu that stays open ends the test here.
    ASSERT_FALSE(MenuEsc::me);
  }
}

TEST_F(WeaponWheel, RandomHandsLeaveNoWheelOpenAndLogNoError) {
  constexpr Key kKeys[] = {kWeaponKey, kEnterKey, Key::Mouse0, Key::Mouse2, Key::ArrowUp, Key::Space};
  // The fixed seed gives the same sequence of gestures in each run, so a failure can be repeated.
  Random random(7);
  ParkCar();
  GunShop_Item::Take("Uzi");
  for (int gesture = 0; gesture < 1000; ++gesture) {
    const Key key = random.Pick(kKeys);
    // A key is pressed in about three of ten gestures and otherwise released. Keys may stay down
    // across gestures, so several can be held at once.
    random.Chance(0.3f) ? Press(key) : Release(key);
    MoveMouseBy(random.InCircle() * 200);
    RunFrames(random.RangeInt(1, 15));
    // Closes the menu at once if a gesture opened it, so that the following gestures reach the
    // game again.
    if (MenuEsc::me) MenuEsc::me->BackToGame();
  }
  // The last gestures may leave keys held, which would rightly keep a wheel open, so they are let
  // go before the checks.
  for (const Key key : kKeys) Release(key);
  Run(1s);
  EXPECT_FALSE(Wheel().Object().IsActive());
  EXPECT_FALSE(Hud().sitSelect->Object().IsActive());
  EXPECT_EQ(timing::TimeScale(), 1);
}

TEST_F(WeaponWheel, TheButtonShowsTheCountsAndLeavesAnEmptyWeapon) {
  const WeaponeUI_ToolItem& card = *Hud().WeaponeUiTool->mainItem;
  // Bare hands have no ammunition to count, so both texts are empty, and no aiming pointer is
  // shown.
  EXPECT_EQ(card.count->text + card.count2->text, "");
  EXPECT_FALSE(Hud().weaponePointer->IsActiveAndEnabled());

  GunShop_Item::Take("Gun");
  Run(1s);
  Weapone& gun = *player->selectWeapone;
  gun.SetItemCount(4);
  gun.SetItemAdditionalsCount(3);
  RunFrames();
  EXPECT_EQ(card.count->text + '/' + card.count2->text, "4/3");
  EXPECT_EQ(card.butImg->texture, gun.infoFrom->iconTexture);
  EXPECT_TRUE(Hud().weaponePointer->IsActiveAndEnabled());
  PointWheel(kWeaponKey, {1, 0});
  EXPECT_FALSE(Hud().weaponePointer->IsActiveAndEnabled()) << "it shows through the open wheel's middle";
  Release(kWeaponKey);
  Run(1s);
  ASSERT_FALSE(Wheel().Object().IsActive());
  EXPECT_TRUE(Hud().weaponePointer->IsActiveAndEnabled());

  // Both counts reach zero before another frame runs, so the game sees a weapon with nothing left
  // and falls back to the hands.
  gun.SetItemAdditionalsCount(0);
  gun.SetItemCount(0);
  RunFrames(2);
  EXPECT_EQ(Selected(), "Hand");
  EXPECT_FALSE(Hud().weaponePointer->IsActiveAndEnabled());
}

TEST_F(WeaponWheel, HoldingTheButtonOffersHisOtherWeaponsAndTheReleaseTakesOne) {
  GunShop_Item::Take("Gun");
  GunShop_Item::Take("Uzi");
  Run(1s);
  ASSERT_EQ(Selected(), "Uzi");
  const WeaponeUI_Tool& button = *Hud().WeaponeUiTool;
  Tap(Key::Mouse2);
  MoveMouseTo(PointOf(*button.mainItem->intersecton));
  RunFrames(2);
  Press(Key::Mouse0);
  RunFrames(2);
  // Remembered while the offer is listed, so that the pointer can be moved to this card with the
  // mouse button still down.
  Ref<WeaponeUI_ToolItem> pistol;
  std::vector<std::string> offered;
  for (WeaponeUI_ToolItem* item : button.itemsPanel->GetAllBelow<WeaponeUI_ToolItem>()) {
    offered.push_back(item->weapone->infoFrom->Name());
    if (offered.back() == "Gun") pistol = item;
  }
  EXPECT_EQ(offered, (std::vector<std::string>{"Hand", "Gun"})) << "all but the one in his hands";
  ASSERT_TRUE(pistol);
  MoveMouseTo(PointOf(*pistol->intersecton));
  RunFrames(2);
  Release(Key::Mouse0);
  RunFrames(2);
  EXPECT_EQ(Selected(), "Gun");
  EXPECT_FALSE(button.itemsPanel->IsActive());
}

// Held with three guns to offer, the button's cards stand wholly in the window and clear of each other, also where a
// row of them would not fit.
class WeaponButtonInAWindow : public HudTest, public testing::WithParamInterface<PixelSize> {
 protected:
  // Does not call the base SetUp, because the display size has to be in the options before the
  // game boots. The window's size is then set to match once the menu is up.
  void SetUp() override {
    BootOptions options;
    options.device.displays = {GetParam()};
    Boot(options);
    WaitForMenu();
    display::SetMode(GetParam().width, GetParam().height, false);
    EnterStreet();
    WaitForHud();
  }
};

TEST_P(WeaponButtonInAWindow, HeldItsOfferStandsWhollyInTheWindow) {
  for (const char* gun : {"Gun", "Uzi", "Ak47"}) GunShop_Item::Take(gun);
  Run(1s);
  const WeaponeUI_Tool& button = *Hud().WeaponeUiTool;
  Tap(Key::Mouse2);
  MoveMouseTo(PointOf(*button.mainItem->intersecton));
  RunFrames(2);
  Press(Key::Mouse0);
  RunFrames(2);
  std::vector<Rect> cards = {OnScreen(*button.mainItem->intersecton)};
  for (const WeaponeUI_ToolItem* item : button.itemsPanel->GetAllBelow<WeaponeUI_ToolItem>()) {
    cards.push_back(OnScreen(*item->intersecton));
  }
  // The button's own card plus the three offered: hands and two guns. The gun taken last is in his
  // hands and so is not offered.
  ASSERT_EQ(cards.size(), 4u);
  const Rect window(0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
  for (size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE(i);
    // A rectangle lies wholly in the window when both its opposite corners do.
    EXPECT_TRUE(window.Contains(cards[i].Low()) && window.Contains(cards[i].High())) << "out of the window";
    // Comparing with earlier cards alone covers each pair once, six pairs for four cards.
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(cards[i].Overlaps(cards[j])) << "over card " << j;
  }
  Release(Key::Mouse0);
  RunFrames(2);
}

// Each size becomes part of the test's name, such as 480x720, which shows at once which window
// failed.
INSTANTIATE_TEST_SUITE_P(Windows, WeaponButtonInAWindow,
                         testing::Values(PixelSize{1280, 720}, PixelSize{800, 600}, PixelSize{480, 720}),
                         [](const auto& test) { return Format("{}x{}", test.param.width, test.param.height); });

// Keeps the wheel helpers but replaces the setup with an Android boot, and therefore has to fetch
// the player itself.
class PhoneWeaponButton : public WeaponWheel {
  void SetUp() override {
    Boot({.device = {.system = OperatingSystem::kAndroid}});
    EnterStreet();
    player = InputControl::firstUser->currentPlayer();
    WaitForHud();
  }
};

TEST_F(PhoneWeaponButton, ATapSkipsWhatIsEmptyOrCannotBeSelectedAndAHoldOpensTheShop) {
  for (const char* gun : {"Gun", "Uzi", "Ak47"}) GunShop_Item::Take(gun);
  // A copy of the list, whose order is the order of stepping: hands, Gun, Uzi, Ak47. The last is
  // in his hands, so a tap wraps to the start, passes the hands (not selectable) and Gun (empty),
  // and stops at Uzi.
  const auto weapons = player->weapones;
  weapons[0]->canBeSelect = false;
  weapons[1]->SetItemAdditionalsCount(0);
  weapons[1]->SetItemCount(0);
  Tap(Key::Mouse2);
  Click(PointOf(*WeaponeTool::me->rectForIntersection()));
  RunFrames(2);
  EXPECT_EQ(Selected(), "Uzi");

  // The cursor still rests on the button. Held this long, the press opens the menu and must not
  // also count as a tap, so Uzi stays selected.
  Hold(Key::Mouse0, 300ms);
  EXPECT_TRUE(MenuEsc::me);
  EXPECT_EQ(Selected(), "Uzi");

  // Stepping must also work when there is no current weapon to step from.
  player->selectWeapone = nullptr;
  WeaponeTool::NextWeaponeSelect();
  EXPECT_EQ(Selected(), "Gun");
}

TEST_F(PhoneWeaponButton, InACarAHoldOpensNoShopAndStillChangesTheWeapon) {
  struct Launcher : Weapone {
    void Fire() override {}  // The press over the button is also read as the trigger.
  };
  const Ref<Control> car = Spawn(ControlArray::Type::Car, Where() + Vec3{4, 0.7f, 0});
  Run(1s);
  player->SetParentControl(car);
  Run(1s);
  Weapone& rockets = car->Object().AddChild("Rockets").Add<Launcher>();
  Weapone& mines = car->Object().AddChild("Mines").Add<Launcher>();
  // Both weapons have ammunition, so neither would be passed over as empty.
  rockets.SetItemCount(3);
  mines.SetItemCount(2);
  car->SetSelectWeapone(&rockets);
  Tap(Key::Mouse2);
  MoveMouseTo(PointOf(*WeaponeTool::me->rectForIntersection()));
  RunFrames(2);
  // The same 300 ms that open the shop on foot must here act as a plain step, from the rockets to
  // the mines.
  Hold(Key::Mouse0, 300ms);
  RunFrames(2);
  EXPECT_FALSE(MenuEsc::me);
  EXPECT_EQ(car->selectWeapone, &mines);
}

}  // namespace
}  // namespace kestro
