/*
 * Writes and reads characters, vectors, rotations and colours as matching pairs, with no tags or
 * lengths in the stream. The reader must therefore call the same functions in the same order, and
 * pass the packed forms the `maxDist` that the writer used.
 */
#include "game/core/saving/hBinaryWriter.h"

namespace kestro::hBinaryWriter {

// One to three bytes in UTF-8 form: U+00E9 becomes C3 A9 and U+20AC becomes E2 82 AC. Each half of
// a surrogate pair is written separately, as three bytes.
void Char(BinaryWriter& writer, char16_t val) {
  if (val < 0x80) return Byte(writer, val);
  if (val < 0x800) {
    Byte(writer, 0xC0 | val >> 6);
  } else {
    Byte(writer, 0xE0 | val >> 12);
    Byte(writer, 0x80 | (val >> 6 & 0x3F));
  }
  Byte(writer, 0x80 | (val & 0x3F));
}

char16_t Char(BinaryReader& reader) {
  const uint8_t lead = Byte(reader);
  if (lead < 0x80) return lead;
  // The lead byte tells the length: from C3 the low five bits give 3, and A9 then makes 3 << 6 |
  // 0x29 = 0xE9.
  char16_t code = lead < 0xE0 ? lead & 0x1F : lead & 0x0F;
  for (const uint8_t next : reader.ReadBytes(lead < 0xE0 ? 1 : 2)) code = code << 6 | (next & 0x3F);
  return code;
}

void Vec2(BinaryWriter& writer, kestro::Vec2 val) {
  for (const float component : {val.x, val.y}) Float(writer, component);
}

// Braces evaluate their items left to right, so x is read before y.
void Vec2(BinaryReader& reader, kestro::Vec2& val) { val = {Float(reader), Float(reader)}; }

void Vec3(BinaryWriter& writer, kestro::Vec3 val) {
  for (const float component : {val.x, val.y, val.z}) Float(writer, component);
}

kestro::Vec3 Vec3(BinaryReader& reader) { return {Float(reader), Float(reader), Float(reader)}; }

void Quat(BinaryWriter& writer, kestro::Quat val) {
  for (const float component : {val.w, val.x, val.y, val.z}) Float(writer, component);
}

void Quat(BinaryReader& reader, kestro::Quat& val) {
  // `w` comes first in the stream but last in the initializer, so it has to be read beforehand.
  const float w = Float(reader);
  val = {Float(reader), Float(reader), Float(reader), w};
}

void Color32(BinaryWriter& writer, Color8 val) {
  for (const uint8_t component : {val.r, val.g, val.b, val.a}) Byte(writer, component);
}

void Color32(BinaryReader& reader, Color8& val) { val = {Byte(reader), Byte(reader), Byte(reader), Byte(reader)}; }

void Vec3_Byte(BinaryWriter& writer, kestro::Vec3 val, float maxDist) {
  for (const float component : {val.x, val.y, val.z}) Byte(writer, FloatToByte(component, maxDist));
}

kestro::Vec3 Vec3_Byte(BinaryReader& reader, float maxDist) {
  const auto next = [&] { return ByteToFloat(Byte(reader), maxDist); };
  return {next(), next(), next()};
}

void Vec3_Short(BinaryWriter& writer, kestro::Vec3 val, float maxDist) {
  for (const float component : {val.x, val.y, val.z}) Short(writer, FloatToShort(component, maxDist));
}

kestro::Vec3 Vec3_Short(BinaryReader& reader, float maxDist) {
  const auto next = [&] { return ShortToFloat(reader.Read<int16_t>(), maxDist); };
  return {next(), next(), next()};
}

}  // namespace kestro::hBinaryWriter
