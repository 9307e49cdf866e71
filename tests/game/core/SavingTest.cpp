/*
 * Checks the exact text and bytes that saved data turns into, and what reading gives when the
 * input is short, malformed or out of range. A `Look` goes through an XML document and the store
 * and back by one SaveLoad routine, and the number, vector, colour and enum parsers are then tried
 * alone. The last test writes binary fields in a fixed order and reads them back in the same
 * order, which it has to, as the reads name no field.
 */
#include "engine/platform/Store.h"
#include "engine/platform/Xml.h"
#include "game/core/debug/mLogger.h"
#include "game/core/help/nHelp.h"
#include "game/core/saving/hBinaryWriter.h"
#include "game/core/text/hEnum.h"
#include "support/SceneTest.h"

namespace kestro {
namespace {

struct Look {
  std::string name;
  float gloss = 0;
  int layers = 0;
  bool mirrored = false;
  Vec3 offset;
  Color paint;

  bool operator==(const Look&) const = default;
  void SaveLoad(XmlElement& root, bool save) {
    // Must come first: the calls below are not told the direction, so they depend on the mode set
    // here.
    nHelp::NowSave(root, save);
    nHelp::String(root, "name", name, "none");
    XmlElement& coat = nHelp::Child(root, "coat");
    nHelp::Float(coat, "gloss", gloss, 0.5f);
    nHelp::Int(coat, "layers", layers, 2);
    nHelp::Bool(coat, "mirrored", mirrored, true);
    nHelp::Vec3(coat, "offset", offset);
    nHelp::Color(coat, "paint", paint, Color::kRed);
  }
};

Look Load(std::string_view text) {
  store::SetString("Look", text);
  XmlDocument document;
  // The offset of one is a marker. SaveLoad replaces it with zero when the entry is absent, so a
  // result that still has it shows that SaveLoad did not run.
  Look look{.offset = Vec3::kOne};
  if (XmlElement* root = nHelp::LoadFromPrefs(document, "Look")) look.SaveLoad(*root, false);
  return look;
}

TEST(Saving, OneRoutineWritesAndReadsADocument) {
  // Each value differs from the default in SaveLoad, so a field that was lost cannot pass
  // unnoticed. The `<` needs escaping, and 1e-6 and 1e7 need an exponent.
  Look look{"a<b", 1e-6f, -3, false, {1, 0.1f, 1e7f}, {0.25f, 0.5f, 1, 0}};
  XmlDocument document;
  look.SaveLoad(nHelp::Add(document, "Look"), true);
  EXPECT_EQ(nHelp::GetString(nHelp::Get(*document.Root(), "coat"), "offset"), "1 0.1 1E+07");
  EXPECT_EQ(Load(document.ToText()), look);
}

TEST(Saving, WhatIsAbsentOrBrokenGivesDefaults) {
  const Look defaults{"none", 0.5f, 2, true, {}, Color::kRed};
  EXPECT_EQ(Load("<Look/>"), defaults);
  EXPECT_EQ(Load("<Look><coat gloss='nan'/></Look>"), defaults);
  for (const char* text : {"", "<Look><coat", "nonsense"}) EXPECT_EQ(Load(text), Look{.offset = Vec3::kOne}) << text;
  // Unlike the 'nan' above, a fraction in an integer field is an error and not a reason to use the
  // default.
  EXPECT_THROW(Load("<Look><coat layers='2.5'/></Look>"), XmlError);
}

TEST(Texts, OnlyFiniteNumbersAreRead) {
  // 1e39 is beyond the largest float, about 3.4e38, and 1e999 is beyond a double as well. The
  // fallback of 7 cannot be confused with a number read from these texts.
  for (const char* text : {"", " ", "2,5", "1x", "nan", "inf", "-Infinity", "1e39", "1e999", "+-1", "0x10"}) {
    EXPECT_EQ(nHelp::ToFloatSafe(text, 7), 7) << text;
  }
  EXPECT_EQ(nHelp::ToFloatSafe(" +1.5E+02\n", 7), 150);
  EXPECT_EQ(nHelp::ToIntFafe(" -12 "), -12);
  EXPECT_EQ(nHelp::ToIntFafe("2147483648"), 0);
}

TEST(Texts, ShortVectorsAndColoursKeepWhatIsThere) {
  const std::pair<const char*, Vec3> vectors[] = {
      {"5", {}}, {"1 2", {1, 2, 0}}, {"1 ", {1, 0, 0}}, {"1 x 3", {1, 0, 3}}, {"1 2 3 4", {1, 2, 0}}};
  for (const auto& [text, vector] : vectors) EXPECT_EQ(nHelp::ToVector3My(text), vector) << text;
  EXPECT_EQ(nHelp::ToColorMy(""), Color::kBlack);
  EXPECT_EQ(nHelp::ToColorMy("1 0.5"), (Color{1, 0.5f, 0, 1}));
  // An absent alpha is 1, but one that cannot be read is 0.
  EXPECT_EQ(nHelp::ToColorMy("1 1 1 x"), (Color{1, 1, 1, 0}));
}

TEST(Texts, AreGroupedAndTrimmedForDisplay) {
  EXPECT_EQ(nHelp::SeparateByStep("1234567"), "1 234 567");
  EXPECT_EQ(nHelp::SeparateByStep("123456"), "123 456");
  EXPECT_EQ(nHelp::SeparateByStep("1234567", 3, " ", false), "123 456 7");
  // Digits are cut off, not rounded, which would give 12.35.
  EXPECT_EQ(hString::TrimAfterDot("12.3456", 2), "12.34");
  EXPECT_EQ(hString::TrimAfterDot("12.3", 5), "12.3");
  EXPECT_EQ(hString::TrimAfterDot("1234", 1), "1234");
}

TEST(Texts, OnlyParsingAnEnumeratorIgnoresCase) {
  using enum mLogger::Level;
  EXPECT_EQ(hEnum::ToEnum("Full", Top), Full);
  EXPECT_EQ(hEnum::ToEnum("full", Top), Top);
  EXPECT_EQ(hEnum::Parse<mLogger::Level>("full"), Full);
  EXPECT_THROW(hEnum::Parse<mLogger::Level>("2"), std::invalid_argument);
}

TEST(BinaryFields, HaveFixedBytes) {
  BinaryWriter writer;
  hBinaryWriter::Float01_byte(writer, 0.5f);
  hBinaryWriter::Vec3_Byte(writer, {4, 0, -4}, 4);
  hBinaryWriter::Vec3_Short(writer, {2, 0, -4}, 4);
  hBinaryWriter::Char(writer, u'€');
  hBinaryWriter::Char(writer, u'ж');
  hBinaryWriter::Quat(writer, {0, 0, 0, 1});
  // Fractions are dropped: 0.5 * 255 = 127.5 is stored as 127. With a range of 4, the byte form
  // puts -4, 0 and 4 at 0, 127 and 254, while the short form is signed, low byte first: 2 / 4 *
  // 32767 gives 16383, or 0x3FFF.
  std::vector<uint8_t> bytes = {127,  254,  127,  0,    0xFF, 0x3F, 0, 0,    1,   0x80,
                                0xE2, 0x82, 0xAC, 0xD0, 0xB6, 0,    0, 0x80, 0x3F};
  // The quaternion's three zero components, four bytes each.
  bytes.resize(bytes.size() + 12);
  EXPECT_EQ(writer.Data(), bytes);

  BinaryReader reader(bytes);
  EXPECT_FLOAT_EQ(hBinaryWriter::Float01_byte(reader), 127 / 255.f);
  EXPECT_TRUE(Near(hBinaryWriter::Vec3_Byte(reader, 4), {4, 0, -4}));
  EXPECT_TRUE(Near(hBinaryWriter::Vec3_Short(reader, 4), {2, 0, -4}));
  EXPECT_EQ(hBinaryWriter::Char(reader), u'€');
  EXPECT_EQ(hBinaryWriter::Char(reader), u'ж');
  Quat rotation{1, 0, 0, 0};
  hBinaryWriter::Quat(reader, rotation);
  EXPECT_EQ(rotation, Quat::kIdentity);
  EXPECT_THROW(hBinaryWriter::Byte(reader), EndOfData);
}

}  // namespace
}  // namespace kestro
