/*
 * Appends each field to one growing vector, in the layout that `BinaryReader` expects.
 */
#include "engine/platform/BinaryWriter.h"

#include "engine/platform/Files.h"

namespace kestro {

void BinaryWriter::WriteBytes(std::span<const uint8_t> bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void BinaryWriter::WriteVarInt(uint32_t value) {
  // The top bit marks that more follows: 300 becomes 0xAC, 0x02.
  for (; value >= 0x80; value >>= 7) bytes_.push_back(static_cast<uint8_t>(value | 0x80));
  bytes_.push_back(static_cast<uint8_t>(value));
}

void BinaryWriter::WriteString(std::string_view text) {
  WriteVarInt(static_cast<uint32_t>(text.size()));
  WriteBytes(AsBytes(text));
}

}  // namespace kestro
