/*
 * Pins down the text and binary formats that the engine reads and writes: numbers, split text,
 * XML, Base64 and little-endian fields. Most tests pair a round trip or an exact output with
 * malformed input. Failure takes two forms: number and Base64 parsing return an empty optional,
 * while XML and binary reading throw.
 */
#include <gmock/gmock.h>

#include "engine/platform/Base64.h"
#include "engine/platform/BinaryReader.h"
#include "engine/platform/BinaryWriter.h"
#include "engine/platform/Files.h"
#include "engine/platform/Text.h"
#include "engine/platform/Xml.h"

namespace kestro {
namespace {

TEST(Text, NumbersMustFillTheWholeText) {
  EXPECT_EQ(ParseNumber<int>("-42"), -42);
  EXPECT_EQ(ParseNumber<float>("0.25"), 0.25f);
  // The last text is one more than the largest int.
  for (std::string_view text : {"", " 1", "1 ", "12px", "1,5", "+1", "2147483648"}) {
    EXPECT_EQ(ParseNumber<int>(text), std::nullopt) << text;
  }
  EXPECT_EQ(ParseNumber<float>("1e99"), std::nullopt);
}

TEST(Text, SplitDropsEmptyPiecesAndTrimmedOnlyTheEnds) {
  EXPECT_THAT(Split(",,a,b c,,d,", ","), testing::ElementsAre("a", "b c", "d"));
  // Each character of the second argument separates by itself. Taken as one separator, it would
  // leave a space over.
  EXPECT_THAT(Split(" \t ", " \t"), testing::IsEmpty());
  EXPECT_EQ(Trimmed("\t a b \r\n"), "a b");
  EXPECT_EQ(Trimmed(" \n "), "");
}

TEST(Xml, WritesAttributesInOrderWithoutDeclarationOrIndentation) {
  XmlDocument document;
  XmlElement& root = document.AddRoot("Settings");
  XmlElement& user = root.AddChild("User");
  root.AddChild("Note").SetText("a < b");
  user.SetAttribute("z", "1");
  user.SetAttribute("a", "\"&\n");
  // Setting an attribute again replaces its value but keeps its first position, so z stays before
  // a.
  user.SetAttribute("z", "2");
  const std::string text = document.ToText();
  // The line break is written as a character reference, because an XML reader turns a plain one in
  // an attribute into a space.
  EXPECT_EQ(text, R"(<Settings><User z="2" a="&quot;&amp;&#10;"/><Note>a &lt; b</Note></Settings>)");
  EXPECT_EQ(XmlDocument::Parse("<?xml version=\"1.0\"?>\n<!-- note -->\n" + text).ToText(), text);
}

TEST(Xml, RefusesWhatIsNotOneSaneDocument) {
  std::string deep;
  // This text is well formed and refused only for its depth, which a recursive parser would pay
  // for with its stack.
  for (int i = 0; i < 100'000; ++i) deep += "<a>";
  for (int i = 0; i < 100'000; ++i) deep += "</a>";
  for (const std::string& text : std::vector<std::string>{"", "plain", "<a>", "<a></b>", "<a/><b/>", deep}) {
    EXPECT_THROW(XmlDocument::Parse(text), XmlError) << text.substr(0, 20);
  }
}

TEST(Base64, MatchesTheStandardsExamples) {
  const std::pair<std::string, std::string> kExamples[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
  for (const auto& [bytes, text] : kExamples) {
    EXPECT_EQ(ToBase64(bytes), text);
    // A line break at the end is accepted.
    EXPECT_EQ(FromBase64(text + "\n"), bytes);
  }
  for (const char* bad : {"Zg", "Z===", "Zg=a", "Zm9v=", "Zm*v"}) EXPECT_FALSE(FromBase64(bad)) << bad;
}

TEST(Binary, FieldsAreLittleEndianAndReadBack) {
  BinaryWriter writer;
  writer.Write<int16_t>(-2);
  writer.Write<float>(1);
  writer.WriteVarInt(200);
  writer.WriteString("hi");
  // 200 does not fit in seven bits: the low seven, 72, are written with the continuation bit as
  // 0xC8, then 1 follows. The string has its length in front.
  EXPECT_THAT(writer.Data(), testing::ElementsAre(0xFE, 0xFF, 0, 0, 0x80, 0x3F, 0xC8, 1, 2, 'h', 'i'));

  BinaryReader reader(writer.Data());
  EXPECT_EQ(reader.Read<int16_t>(), -2);
  EXPECT_EQ(reader.Read<float>(), 1);
  EXPECT_EQ(reader.ReadVarInt(), 200u);
  EXPECT_EQ(reader.ReadString(), "hi");
  EXPECT_THROW(reader.Read<bool>(), EndOfData);
}

TEST(Binary, LengthsCannotClaimMoreThanThereIs) {
  EXPECT_THROW(BinaryReader(Bytes{3, 'a', 'b'}).ReadString(), EndOfData);
  // The last byte ends the number properly, but five groups of seven bits make 35, too many for
  // 32.
  EXPECT_THROW(BinaryReader(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x7F}).ReadVarInt(), EndOfData);
  EXPECT_THROW(BinaryReader(Bytes{0xFF, 0xFF, 0xFF, 0xFF}).ReadCount(), EndOfData);
  // The argument is the least number of bytes per item: two items need 4, and only 3 are left.
  EXPECT_THROW(BinaryReader(Bytes{2, 0, 0, 0, 1, 2, 3}).ReadCount(2), EndOfData);
  EXPECT_EQ(BinaryReader(Bytes{2, 0, 0, 0, 1, 2, 3, 4}).ReadCount(2), 2);
}

}  // namespace
}  // namespace kestro
