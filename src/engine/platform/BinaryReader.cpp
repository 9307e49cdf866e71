/*
 * Holds the reads whose size comes from the data itself. They take their bytes through the checked
 * `Read` and `ReadBytes`, so a false length ends in `EndOfData`.
 */
#include "engine/platform/BinaryReader.h"

#include "engine/platform/Files.h"
#include "engine/platform/Format.h"

namespace kestro {

uint32_t BinaryReader::ReadVarInt() {
  uint64_t value = 0;
  for (int shift = 0; shift < 32; shift += 7) {
    const auto byte = Read<uint8_t>();
    value |= uint64_t{byte & 0x7Fu} << shift;
    // A fifth byte brings the total to 35 bits, hence the 64-bit `value`. 0xAC, 0x02 gives 44 +
    // 256 = 300.
    if (byte < 0x80 && value <= UINT32_MAX) return static_cast<uint32_t>(value);
  }
  throw EndOfData(Format("The number before byte {} has more than 32 bits", position_));
}

std::string BinaryReader::ReadString() { return std::string(AsText(ReadBytes(ReadVarInt()))); }

int BinaryReader::ReadCount(size_t least_bytes_per_item) {
  const auto count = Read<int32_t>();
  // The sign is tested first, because the product is unsigned.
  if (count < 0 || count * least_bytes_per_item > Remaining()) ThrowEndOfData();
  return count;
}

void BinaryReader::ThrowEndOfData() const {
  throw EndOfData(Format("Unexpected end of data after byte {} of {}", position_, bytes_.size()));
}

}  // namespace kestro
