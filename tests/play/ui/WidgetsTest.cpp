/*
 * Exercises the menu widgets, their focus, the page stack and the orbit camera on a page built for
 * each test inside the real main menu. The fixture opens the menu and adds the page switched off;
 * a test fills it with rows, buttons or lists and then calls Show, which activates it and runs two
 * frames. After that, touches, keys and drags go through the input system, and the outcome is read
 * from a shared click counter, the focused button or the current page. Most setup must be done
 * before Show, as the widgets start when the page becomes active.
 */
#include "MenuTest.h"
#include "content/templates/ui/Widgets.h"
#include "engine/canvas/UiImage.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/core/physics/Layers.h"
#include "game/ui/menus/Menu_RotCamUI.h"
#include "game/ui/widgets/MenuButtonGroup.h"
#include "game/ui/widgets/MenuCheckBox.h"
#include "game/ui/widgets/MenuGroup.h"
#include "game/ui/widgets/MenuSettingText.h"
#include "game/ui/widgets/MenuSliderOver.h"
#include "game/ui/widgets/MenuSroll_Area.h"
#include "game/ui/widgets/MenuSroll_Bar.h"
#include "game/ui/widgets/MenuStyle.h"
#include "support/ErrorWatch.h"

namespace kestro {
namespace {

/// A page of the test's own in the main menu, for what the shipped pages do not use.
class WidgetsTest : public MenuTest {
 protected:
  void SetUp() override {
    OpenMenu();
    page = AddPage<MenuSetTopGroup>("TestPage").Object();
    group = page->Add<MenuGroup>();
  }

  // Puts the page beside the shipped ones, filling their common parent. It is switched off before
  // the component is added, so the page does not open until a test activates it.
  template <class Kind>
  static Kind& AddPage(std::string name) {
    SceneObject& object = UiRect::AddTo(*MenuEsc::me->playWhere->Parent(), std::move(name)).Stretch().Object();
    object.SetActive(false);
    return object.Add<Kind>();
  }

  UiRect& Row(std::string name) { return widgets::AddRow(*page, std::move(name), 300); }
  /// An orbit camera 3 m in front of `target`, looking `look_at_y` above it.
  Menu_RotCamUI& Orbit(Vec3 target, float look_at_y) {
    auto& orbit = page->Add<Menu_RotCamUI>();
    orbit.cam = page->Add<CamCurrent>();
    orbit.cam->engineCam = page->AddChild("Camera").Add<Camera>();
    orbit.target_pos = target;
    orbit.cam_pos = {0, 0, 3};
    orbit.cam_look_at_y = look_at_y;
    return orbit;
  }

  // Every button made here adds to the same counter. The count tells how many clicks got through
  // but not which button took them, so tests that need to know also look at the focus.
  MenuButtonEvent& AddCounter(std::string name) {
    MenuButtonEvent& button = widgets::MakeButton(Row(std::move(name)), "");
    button.OnClickEvent.Add([this] { ++clicks; });
    return button;
  }

  // The two frames let the widgets start and the layout settle before positions are read or input
  // is sent.
  void Show() {
    page->SetActive(true);
    RunFrames(2);
  }

  Ref<SceneObject> page;
  Ref<MenuGroup> group;
  int clicks = 0;
};

TEST_F(WidgetsTest, AFingerClicksOnlyWhenItIsLiftedOnTheButton) {
  const struct {
    const char* what;
    bool strays, returns, cancelled, resets_outside, disabled;
    int clicks;
  } touches[] = {
      {"a tap", false, false, false, false, false, 1},
      {"lifted outside", true, false, false, false, false, 0},
      {"out and back", true, true, false, false, false, 1},
      {"out and back, on a strict button", true, true, false, true, false, 0},
      {"cancelled", false, false, true, false, false, 0},
      {"on a disabled button", false, false, false, false, true, 0},
  };
  MenuButtonEvent& button = AddCounter("Button");
  Show();
  // The outside point is 200 pixels away vertically, well clear of the button.
  const Vec2 inside = PointOf(button.Object()), outside = inside - Vec2{0, 200};
  // One button serves for every row of the table, so its counter and both its switches are set
  // afresh each time.
  for (const auto& touch : touches) {
    clicks = 0;
    button.resetPressWhenPressOutOfRect = touch.resets_outside;
    button.SetNowButtonDissabe(touch.disabled);
    // Gives three positions, one per frame. "Out and back" is inside, outside, inside; "lifted
    // outside" is inside, outside, outside; a plain tap stays inside for all three.
    for (const Vec2 point :
         {inside, touch.strays ? outside : inside, touch.strays && !touch.returns ? outside : inside}) {
      input::feed::SetTouch(1, point);
      RunFrames();
    }
    // Releasing everything stands for a touch that the system takes away, which must not click
    // even though the finger was on the button. Ending the touch is the ordinary lift.
    touch.cancelled ? input::feed::ReleaseAll() : input::feed::EndTouch(1);
    RunFrames(2);
    EXPECT_EQ(clicks, touch.clicks) << touch.what;
    // However the touch ended, the button must not stay pressed, or the next row would begin from
    // a wrong state.
    EXPECT_FALSE(button.isNowPressed) << touch.what;
  }
}

TEST_F(WidgetsTest, TheFocusStepsOverDestroyedButtonsWithoutClicking) {
  AddCounter("First");
  const Ref<MenuButtonEvent> doomed = AddCounter("Doomed");
  // This button takes the focus but does not answer Return, so the key press below can land on it
  // without adding a click.
  AddCounter("Last").ignoreRenturnPressed = true;
  Show();
  ClickOn("First");
  // The object goes at once while the group may still know its button. The list is then built
  // again and the focus dropped before the arrow key looks for a neighbour.
  doomed->Object().DestroyNow();
  group->InitAllButtons();
  group->AllNotActive();
  TapKeys({Key::ArrowDown, Key::Return});
  EXPECT_EQ(Focused(), "Last");
  // The one click is the mouse click on the first button; Return added none.
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AFocusMoveLooksOnlyToThatSide) {
  // These are the signs that isIntersect expects: positive x means left and positive y means up.
  constexpr Vec2 kLeft{1, 0}, kRight{-1, 0}, kUp{0, 1}, kUpAndLeft{1, 1};
  // The fixed button covers x 100 to 200 and y 100 to 140. For left, the other's right edge must
  // lie below 110: from x 10, a width of 99 ends at 109 and is found, while 100 ends at 110 and is
  // not. For up, the fixed button's span is narrowed, so a neighbour starting at x 199 is missed
  // although it overlaps the full width by one pixel.
  const struct {
    const char* what;
    Vec2 dir, place, size;
    bool found;
  } cases[] = {
      {"left, reaching 9 pixels into it", kLeft, {10, 100}, {99, 40}, true},
      {"left, reaching 10 pixels into it", kLeft, {10, 100}, {100, 40}, false},
      {"left, touching only its top edge", kLeft, {0, 140}, {90, 40}, false},
      {"right, beyond its edge less 10 pixels", kRight, {191, 100}, {50, 40}, true},
      {"up, overlapping", kUp, {150, 200}, {100, 40}, true},
      {"up, beside its narrowed span", kUp, {199, 200}, {100, 40}, false},
      {"up and left: up holds, left does not apply", kUpAndLeft, {150, 200}, {100, 40}, true},
      {"up and left: left applies and decides", kUpAndLeft, {0, 120}, {90, 100}, true},
      {"up and left: neither overlaps", kUpAndLeft, {0, 200}, {90, 40}, false},
  };
  // Without this the group would lay the buttons out itself and undo the exact places the cases
  // rely on.
  group->alighContent = MenuGroup::AlignType::None;
  const auto add = [&](std::string name, Vec2 place, Vec2 size) -> MenuButtonEvent& {
    return UiRect::AddTo(*page, std::move(name))
        .Place(anchor::kBottomLeft, place, size)
        .Object()
        .Add<MenuButtonEvent>();
  };
  const MenuButtonEvent& from = add("From", {100, 100}, {100, 40});
  MenuButtonEvent& other = add("Other", {}, {});
  Show();
  ASSERT_EQ(from.Object().Get<UiRect>()->WorldCorners()[2].x - from.Object().Get<UiRect>()->WorldCorners()[0].x, 100)
      << "the rules count screen pixels";
  for (const auto& test : cases) {
    other.Object().Get<UiRect>()->Place(anchor::kBottomLeft, test.place, test.size);
    float distance = -1;
    EXPECT_EQ(from.isIntersect(other, test.dir, distance), test.found) << test.what;
  }
  other.Object().Get<UiRect>()->Place(anchor::kBottomLeft, {10, 100}, {99, 40});
  float distance = -1;
  from.isIntersect(other, kLeft, distance);
  // The centres are at x 59.5 (10 plus half of 99) and 150, at the same height. The 90.5 between
  // them is reported as 91.
  EXPECT_EQ(distance, 91) << "between the centres, in whole pixels";
}

TEST_F(WidgetsTest, OfTwoEquallyNearNeighboursTheEarlierTakesTheFocus) {
  group->alighContent = MenuGroup::AlignType::None;
  for (const char* name : {"From", "Earlier", "Later"}) AddCounter(name);
  Show();
  // Both candidates get the very same rectangle, so distance cannot decide between them and the
  // order in which they were added must.
  for (const char* name : {"Earlier", "Later"}) {
    Shown(name).Object().Get<UiRect>()->Place(anchor::kBottomLeft, {0, 300}, {100, 40});
  }
  Shown("From").Object().Get<UiRect>()->Place(anchor::kBottomLeft, {300, 300}, {100, 40});
  ClickOn("From");
  TapKeys({Key::ArrowLeft});
  EXPECT_EQ(Focused(), "Earlier");
}

TEST_F(WidgetsTest, AWidgetWithoutASettingStillChanges) {
  MenuSettingText& choice = widgets::MakeChoice(Row("NoSuchSetting"), "");
  choice.values = {"a", "skipped", "c"};
  // A value equal to this one is stepped over, although it stays in the list.
  choice.ignoreValue = "skipped";
  choice.ChangeEvent.Add([this] { ++clicks; });
  // No setting has this name, so the error is expected, and the widget must carry on with its own
  // list of values.
  ExpectError("GetSettingsValue return null, name NoSuchSetting");
  Show();
  for (int i = 0; i < 3; ++i) ClickOn("NoSuchSetting");
  EXPECT_EQ(choice.GetValue(), "c");
  // One of the three clicks raises no change event, so the count is two.
  EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, ACheckBoxTogglesAndAChildStyleRepeatsItsParent) {
  auto& box = Row("Box").Object().Add<MenuCheckBox>();
  box.imgChecked = UiImage::AddTo(UiRect::AddTo(box.Object(), "Mark"), Color::kWhite);
  MenuButtonEvent& button = AddCounter("Styled");
  button.style = std::make_shared<MenuStyle>();
  button.style->parentStyle = std::make_shared<MenuStyle>();
  button.style->parentStyle->normal.color = Color::kGreen;
  // The child overrides the hover colour only. Its normal colour is not set here, so the green has
  // to come from the parent.
  button.style->mouseOver = {.color = Color::kBlack, .ovverideParrent = true};
  // Called once the parent and the colours are in place, since it has to combine the two styles.
  button.style->Init();
  Show();
  ClickOn("Box");
  // The box starts checked, so the first click takes the mark away.
  EXPECT_FALSE(box.imgChecked->IsEnabled());
  // The mouse is still over the box, so this button shows its normal colour. The click below
  // brings the mouse over it and the child's black takes effect.
  EXPECT_EQ(button.panel->color, Color::kGreen);
  ClickOn("Styled");
  EXPECT_EQ(button.panel->color, Color::kBlack);
}

TEST_F(WidgetsTest, ASubMenuTakesItsParentsPlace) {
  UiRect& content = UiRect::AddTo(*page->Parent(), "SubMenu").Stretch();
  content.Object().SetActive(false);
  // The sub menu has a group of its own, so the focus has to pass from the page's group to this
  // one.
  content.Object().Add<MenuGroup>();
  widgets::MakeButton(widgets::AddRow(content.Object(), "Inner", 300), "");
  widgets::MakeTab(Row("Opener"), "", content).isHideWhenPress = true;
  Show();
  ClickOn("Opener");
  EXPECT_FALSE(page->IsActive());
  EXPECT_EQ(Focused(), "Inner");
}

TEST_F(WidgetsTest, BackReturnsToThePageBeneathButNotToAReplacedOne) {
  // Refusing to replace the current page is what makes this one lie on top and leaves the page
  // beneath active.
  struct Overlay : MenuSetTopGroup {
    bool isNeedReplaceCurMenu(const MenuSetTopGroup*) const override { return false; }
  };
  // Settings is opened first so that the test page replaces it. It must not come back later.
  ClickOn("Settings");
  Show();
  AddPage<Overlay>("Overlay").Object().SetActive(true);
  EXPECT_TRUE(page->IsActive());
  // The first Escape removes the overlay and uncovers the test page. The second leaves that page
  // too and must end at the main panel, with no page name, rather than at Settings.
  for (const char* expected : {"TestPage", ""}) {
    TapKeys({Key::Escape});
    EXPECT_EQ(Page(), expected);
  }
  EXPECT_TRUE(MenuTopPanel::me->mainPanel->IsActive());
}

TEST_F(WidgetsTest, BackFromAPageLaidOverAnotherMakesThatOneCurrentAgain) {
  // Records each change after passing it to the base class, so the page behaves as usual while the
  // test keeps a history.
  struct Beneath : MenuSetTopGroup {
    std::vector<std::pair<bool, bool>> changes;  ///< Current, and whether by going back.
    void ChangeNowActive(bool setNowActive, bool isBackPressed) override {
      MenuSetTopGroup::ChangeNowActive(setNowActive, isBackPressed);
      changes.emplace_back(setNowActive, isBackPressed);
    }
  };
  struct Overlay : MenuSetTopGroup {
    bool isNeedReplaceCurMenu(const MenuSetTopGroup*) const override { return false; }
  };
  auto& beneath = AddPage<Beneath>("Beneath");
  beneath.Object().SetActive(true);
  RunFrames();
  SceneObject& overlay = AddPage<Overlay>("Overlay").Object();
  overlay.SetActive(true);
  RunFrames();
  EXPECT_TRUE(beneath.Object().IsActive());

  MenuTopPanel::me->BackPressed();
  EXPECT_EQ(Page(), "Beneath");
  EXPECT_FALSE(overlay.IsActive());
  EXPECT_TRUE(beneath.Object().IsActive());
  // Three changes in order: current when opened, no longer current when the overlay came, and
  // current again with the back flag set. The page stayed active throughout, so these calls are
  // its only sign of being covered and uncovered.
  const std::vector<std::pair<bool, bool>> expected{{true, false}, {false, false}, {true, true}};
  EXPECT_EQ(beneath.changes, expected);
}

TEST_F(WidgetsTest, APageThatKeepsTheBackPressOnlyRefreshesTheTitle) {
  struct Stubborn : MenuSetTopGroup {
    int presses = 0;
    // Returning false tells the panel that the page stays. The press is counted first, so the
    // title text differs after each one.
    bool backPressed() override { return ++presses, false; }
    std::string GetText() const override { return Format("Pressed {}", presses); }
  };
  auto& stubborn = AddPage<Stubborn>("Stubborn");
  stubborn.Object().SetActive(true);
  RunFrames();
  MenuButton& back = *MenuTopPanel::me->back_button;
  // Puts the focus on the back button so that the final check can see the press take it away.
  back.focusManger()->Focus(&back);

  MenuTopPanel::me->BackPressed();
  EXPECT_EQ(Page(), "Stubborn");
  EXPECT_TRUE(stubborn.Object().IsActive());
  // A title that had not been refreshed would still read "Pressed 0".
  EXPECT_EQ(MenuTopPanel::me->cur_gruop_txt->ui()->text, "Pressed 1");
  EXPECT_FALSE(back.focusManger()->curActive);
}

TEST_F(WidgetsTest, ArrowsOnAPageWithoutButtonsClickNothingAfterwards) {
  ClickOn("TimeWeather");
  const std::string weather = Shown("TimeWeather").GetValue();
  // Looked up while the main page is showing, because the test page is about to replace it.
  const Ref<MenuButton> opener = Shown("Settings");
  // The page is shown with no buttons at all, so the arrow key has nothing to move to. A later key
  // press must not reach the weather button that was used before.
  Show();
  opener->MakeActive(false);
  TapKeys({Key::ArrowUp, Key::Escape});
  EXPECT_EQ(Shown("TimeWeather").GetValue(), weather);
}

TEST_F(WidgetsTest, ASidewaysListFollowsTheFocusADragAndItsBar) {
  UiRect& area = UiRect::AddTo(*page, "Strip").Place(anchor::kCenter, {}, {400, 100});
  SceneObject& content = widgets::MakeScrollList(area, "Cards");
  MenuSroll_Area& list = *area.Object().Get<MenuSroll_Area>();
  // The list is turned sideways here, so its bar and handle also have to be placed along the
  // bottom edge, 6 units high.
  list.isHorizontal = true;
  UiRect& bar = list.bar->Object().Get<UiRect>()->Place(anchor::kBottomLeft, {}, {0, 6});
  list.bar->handelPos->Rectangle().Place(anchor::kLeft, {}, {0, 6});
  group->alighContent = MenuGroup::AlignType::None;
  // Four cards of 200 make 800 units of content in a strip of 400, which leaves 400 to scroll.
  for (const float x : {0, 200, 400, 600}) {
    widgets::MakeButton(UiRect::AddTo(content, "Card").Place(anchor::kTopLeft, {x, 0}, {200, 80}), "");
  }
  Show();
  // The content moves left as the list advances, so the sign is turned to make progress positive.
  const auto scrolled = [&] { return -list.scroll_root->AnchoredPosition(); };

  // Focusing the last card, which spans 600 to 800, must scroll to the very end to show it whole.
  group->buttons.back()->MakeActive(false);
  RunFrames(2);
  EXPECT_EQ(scrolled(), Vec2(400, 0));

  // Twenty steps of 8 pull the content right by about 160, from 400 back to roughly 240, under the
  // limit of 300. The drag must not move the list vertically.
  Drag(PointOf(area.Object(), {0.2f, 0.5f}), {8, 0}, 20);
  Run(1s);
  EXPECT_LT(scrolled().x, 300);
  EXPECT_EQ(scrolled().y, 0);

  // Back to the start, so that the handle lies at the left end of the bar, where the next drag
  // takes hold of it.
  list.scrollAlpha_100 = 0;
  RunFrames(2);
  // The bar's scale turns its own units into screen pixels. Half of the content is visible, so the
  // handle fills half of the bar and has 200 units to travel; ten steps of 10 take it halfway,
  // which is 200 of the 400 units of scroll.
  Drag(PointOf(bar.Object(), {0.25f, 0.5f}), {bar.Object().WorldScale().x * 10, 0}, 10);
  RunFrames(2);
  EXPECT_NEAR(scrolled().x, 200, 25) << "the handle has gone half of its way";
}

TEST_F(WidgetsTest, AValueButtonFollowsItsPopUpSlider) {
  // The pop-up is a template that the button is given to show its slider. One image and one text
  // fill several of the panel's fields, as the test reads the button's own text.
  SceneObject& pattern = SceneObject::CreateTemplate("Slider");
  auto& panel = pattern.Add<MenuSliderPanel>();
  panel.panel = UiImage::AddTo(pattern.Add<UiRect>(), Color::kWhite);
  panel.hRoot = panel.hPoint = UiImage::AddTo(UiRect::AddTo(pattern, "Track"), Color::kWhite);
  panel.value = panel.L = panel.R = theme::AddLocalized(UiRect::AddTo(pattern, "Text"), "", {});
  panel.text = panel.value->Object().Get<Localize>();
  auto& button = Row("Value").Object().Add<MenuSliderOver>();
  button.isSkipSaves = true;
  button.value = UiText::AddTo(button.Object().GetOrAdd<UiRect>(), "");
  button.panelSlider = panel;
  button.SetCur(-5);
  // Gives the focus somewhere to go, since leaving the value button is what closes its pop-up.
  AddCounter("Other");
  Show();

  ClickOn("Value");
  Hold(Key::ArrowRight, 1s);
  EXPECT_NEAR(button.GetCur(), 0.42f, 0.001f);
  // The text is rounded to one decimal while the value itself keeps its precision.
  EXPECT_EQ(button.value->text, "0.4");
  TapKeys({Key::ArrowDown});
  EXPECT_FALSE(MenuSliderPanel::lastCreate);
}

TEST_F(WidgetsTest, TheOrbitCameraTurnsWithinItsLimitsAndKeepsOutOfWalls) {
  const Vec3 target{0, 500, 0};
  Menu_RotCamUI& orbit = Orbit(target, 0);
  SceneObject& ignored = Row("Ignored").Object();
  ignored.Add<Menu_RotCamIgnore>();
  Show();
  const SceneObject& camera = orbit.cam->engineCam->Object();
  EXPECT_TRUE(Near(camera.Position(), target + Vec3{0, 0, 3}));

  SceneObject& wall = SceneObject::Create("Wall");
  wall.SetLayer(layers::kIgnoreDirectionalLight);
  wall.SetPosition(target + Vec3{0, 0, 2.5f});
  wall.Add<BoxCollider>();
  // The wall is centred at 2.5, between the target and the camera at 3. Within one frame the
  // camera has to come in to 1.5, on the target's side of it.
  RunFrames();
  EXPECT_TRUE(Near(camera.Position(), target + Vec3{0, 0, 1.5f}, 0.01f));

  // The drag from the ignored row runs first, while the yaw is still 0. Once the second drag has
  // turned the camera, a nonzero yaw would no longer tell the two apart.
  for (const bool turns : {false, true}) {
    MoveMouseTo(turns ? Vec2{600, 200} : PointOf(ignored));
    RunFrames();
    Press(Key::Mouse0);
    RunFrames();
    // The sideways part turns the camera, and the vertical part is long enough to run into the
    // pitch limit of 24 checked at the end.
    MoveMouseBy({50, 300});
    RunFrames();
    Release(Key::Mouse0);
    RunFrames();
    EXPECT_EQ(orbit.curCamYaw != 0, turns);
  }
  EXPECT_EQ(orbit.curCamPitch, 24);
}

TEST_F(WidgetsTest, TheOrbitCameraLooksAtTheSamePointFromEveryHeight) {
  const Vec3 target{0, 500, 0}, looked_at = target + Vec3{0, 1, 0};
  Menu_RotCamUI& orbit = Orbit(target, 1);
  Show();
  const SceneObject& camera = orbit.cam->engineCam->Object();
  // The pitch is set directly, without a drag, from below level up to 24, the limit that a drag
  // reaches.
  for (const float pitch : {-40.f, 0.f, 24.f}) {
    orbit.curCamPitch = pitch;
    RunFrames();
    const Vec3 towards = (looked_at - camera.Position()).Normalized();
    // The camera's forward direction must equal the line from its position to the point one unit
    // above the target. A fixed tilt would satisfy this at one height and miss at the others.
    EXPECT_TRUE(Near(camera.Rotation() * Vec3::kForward, towards)) << pitch;
  }
}

}  // namespace
}  // namespace kestro
