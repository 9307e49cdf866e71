/*
 * Checks how text is measured, broken into lines and decoded, and how fields and buttons answer to
 * fed input. The layout tests call the text functions directly; the field tests queue keys, mouse
 * moves and typed text, and Step runs the frame that takes them in. A field's results collect the
 * text that it reports whenever editing ends.
 */
#include "CanvasTest.h"
#include "engine/canvas/Gui.h"
#include "engine/canvas/UiText.h"
#include "engine/canvas/UiTextField.h"
#include "engine/canvas/Utf8.h"

namespace kestro {
namespace {

using Text = CanvasTest;

std::vector<int> LineLengths(std::string_view text, std::string_view as_wide_as) {
  TextLayout layout;
  // The width is given as a sample string, so the expectations hold whatever the font's size.
  // Lengths count characters, not bytes: "да" is 2.
  layout.Set(text, {}, MeasureText(as_wide_as, {}).x);
  std::vector<int> lengths;
  for (const TextLayout::Line& line : layout.Lines()) lengths.push_back(line.end - line.begin);
  return lengths;
}

TEST_F(Text, LinesBreakBetweenWordsAndOnlySplitWhatCannotFit) {
  EXPECT_EQ(LineLengths("000 000", "000 000"), (std::vector{7}));
  // The space at a break stays with the line before it and may hang over the edge, hence 8
  // characters in a width of 7.
  EXPECT_EQ(LineLengths("000 000 00", "000 000"), (std::vector{8, 2}));
  EXPECT_EQ(LineLengths("0 0000000", "000"), (std::vector{2, 3, 3, 1}));
  EXPECT_EQ(LineLengths("да\n\nнет", "0000"), (std::vector{2, 0, 3}));
  // Even with no width at all a line takes one character, so the layout comes to an end.
  EXPECT_EQ(LineLengths("00", ""), (std::vector{1, 1}));
  EXPECT_FLOAT_EQ(MeasureText("000 000", {}, MeasureText("00000", {}).x).x, MeasureText("000", {}).x);
}

TEST_F(Text, ShrinksToFitButNotBelowItsMinimum) {
  UiText& text = UiText::AddTo(AddRect({0, 0, 100, 40}), "Continue driving");
  ASSERT_GT(text.PreferredWidth(), 100);
  text.min_size = 8;
  EXPECT_NEAR(text.Layout().Size().x, 96, 4);
  // Three times the text cannot fit at size 8, and the size stays there and lets it overflow.
  text.text += text.text + text.text;
  EXPECT_EQ(text.Layout().FontSize(), 8);
}

TEST_F(Text, MalformedBytesBecomeReplacementCharacters) {
  // Each sequence yields one replacement and is consumed whole: a cut-off start, a stray
  // continuation, an overlong form, a surrogate, a value above U+10FFFF and a byte that UTF-8 does
  // not use.
  for (const std::string_view bad : {"\xD0", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF7\xBF\xBF\xBF", "\xFF"}) {
    size_t position = 0;
    EXPECT_EQ(utf8::Next(bad, position), utf8::kReplacement);
    EXPECT_EQ(position, bad.size());
  }
  ExpectError("no \"no-such-icon\"");
  EXPECT_EQ(IconText("no-such-icon"), "?");
}

class TextField : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    field = AddRect({100, 100, 200, 30}).Object().Add<UiTextField>();
    field->editing_ended.Add([this](UiTextField& ended) { results.push_back(ended.Text()); });
    Step();
  }
  void Press(Key key) {
    // Press and release get a frame each, so both edges are seen separately.
    for (const bool down : {true, false}) {
      input::feed::SetKey(key, down);
      Step();
    }
  }
  void Type(std::string_view text) {
    input::feed::Type(text);
    Step();
  }

  Ref<UiTextField> field;
  std::vector<std::string> results;
};

TEST_F(TextField, EditsByCharactersUpToItsLimit) {
  field->character_limit = 5;
  // Without focus the typing goes nowhere. After the click, five of the six letters fit; the arrow
  // and Backspace remove the "в" before the last letter, and the freed place takes just the "<" of
  // "<b>".
  Type("unheard");
  input::feed::MoveMouse({150, 110});
  Press(Key::Mouse0);
  Type("привет");
  Press(Key::ArrowLeft);
  Press(Key::Backspace);
  Type("<b>");
  Press(Key::Return);
  EXPECT_EQ(results, (std::vector<std::string>{"при<е"}));
  EXPECT_FALSE(field->IsFocused());
}

TEST_F(TextField, EscapeRestoresTheTextAndDeactivationEndsTheEditing) {
  field->SetText("Ann");
  // Escape ends the editing with the old text, "Ann". Deactivation ends it too but keeps what was
  // typed.
  field->Focus();
  Type("a");
  Press(Key::Escape);
  field->Focus();
  Type("e");
  field->Object().SetActive(false);
  EXPECT_EQ(results, (std::vector<std::string>{"Ann", "Anne"}));
  EXPECT_FALSE(UiTextField::Focused());
}

struct Clicker : Component {
  int clicks = 0;
  void GuiPass() override { clicks += gui::Button({0, 0, 100, 50}, "Go"); }
};

TEST_F(TextField, AGuiButtonNeedsBothThePressAndTheReleaseOnIt) {
  const Clicker& clicker = SceneObject::Create("Tool").Add<Clicker>();
  // The button's rectangle counts from the top and the mouse from the bottom, so y = 700 is on it
  // and y = 20 is not.
  const Vec2 on{50, 700}, off{50, 20};
  for (const auto& [press, release] : {std::pair{off, on}, {on, off}, {on, on}}) {
    // Checked before each pair, so it covers the two incomplete clicks that came earlier.
    EXPECT_EQ(clicker.clicks, 0);
    for (const bool down : {true, false}) {
      input::feed::MoveMouse(down ? press : release);
      input::feed::SetKey(Key::Mouse0, down);
      Step();
    }
  }
  Step();
  EXPECT_EQ(clicker.clicks, 1);
}

}  // namespace
}  // namespace kestro
