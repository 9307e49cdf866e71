#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/platform/BinaryReader.h"
#include "engine/platform/BinaryWriter.h"

/// The little-endian fields of the map and route files. Each kind is written and read under one name, and reading past
/// the end throws `EndOfData`.
namespace kestro::hBinaryWriter {

// Quantisation of -maxVal..maxVal, truncating.
constexpr uint8_t FloatToByte(float f1, float maxVal) { return static_cast<uint8_t>(ToInt(f1 / maxVal * 127 + 127)); }
constexpr float ByteToFloat(uint8_t v, float maxVal) { return (v - 127) / 127.f * maxVal; }
constexpr int16_t FloatToShort(float f1, float maxVal) { return static_cast<int16_t>(ToInt(f1 / maxVal * 32767)); }
constexpr float ShortToFloat(int16_t v, float maxVal) { return v / 32767.f * maxVal; }

inline void Bool(BinaryWriter& writer, bool val) { writer.Write<uint8_t>(val); }
inline bool Bool(BinaryReader& reader) { return reader.Read<bool>(); }
inline void Byte(BinaryWriter& writer, uint8_t val) { writer.Write<uint8_t>(val); }
inline uint8_t Byte(BinaryReader& reader) { return reader.Read<uint8_t>(); }
inline void Short(BinaryWriter& writer, int16_t val) { writer.Write<int16_t>(val); }
inline void Int(BinaryWriter& writer, int32_t val) { writer.Write<int32_t>(val); }
inline int32_t Int(BinaryReader& reader) { return reader.Read<int32_t>(); }
inline void Float(BinaryWriter& writer, float val) { writer.Write<float>(val); }
inline float Float(BinaryReader& reader) { return reader.Read<float>(); }
/// 0..1 in one byte.
inline void Float01_byte(BinaryWriter& writer, float val) { Byte(writer, ToInt(Clamp01(val) * 255)); }
inline float Float01_byte(BinaryReader& reader) { return Byte(reader) / 255.f; }
/// As UTF-8.
void Char(BinaryWriter& writer, char16_t val);
char16_t Char(BinaryReader& reader);
/// With its length, seven bits a byte.
inline void String(BinaryWriter& writer, std::string_view val) { writer.WriteString(val); }
/// Without a length.
inline void ByteArray(BinaryWriter& writer, std::span<const uint8_t> val) { writer.WriteBytes(val); }

void Vec2(BinaryWriter& writer, kestro::Vec2 val);
void Vec2(BinaryReader& reader, kestro::Vec2& val);
void Vec3(BinaryWriter& writer, kestro::Vec3 val);
kestro::Vec3 Vec3(BinaryReader& reader);
inline void Vec3(BinaryReader& reader, kestro::Vec3& val) { val = Vec3(reader); }
/// w comes first.
void Quat(BinaryWriter& writer, kestro::Quat val);
void Quat(BinaryReader& reader, kestro::Quat& val);
void Color32(BinaryWriter& writer, Color8 val);
void Color32(BinaryReader& reader, Color8& val);

// Every component has to lie within ±maxDist.
void Vec3_Byte(BinaryWriter& writer, kestro::Vec3 val, float maxDist);
kestro::Vec3 Vec3_Byte(BinaryReader& reader, float maxDist);
void Vec3_Short(BinaryWriter& writer, kestro::Vec3 val, float maxDist);
kestro::Vec3 Vec3_Short(BinaryReader& reader, float maxDist);

}  // namespace kestro::hBinaryWriter
