#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace kestro {

static_assert(std::endian::native == std::endian::little, "Binary fields are copied as they lie in memory.");

/// Thrown by a read that the remaining bytes cannot satisfy.
class EndOfData : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads little-endian fields from bytes that it does not own, never past their end.
class BinaryReader {
 public:
  explicit BinaryReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  /// An integer or a float: `Read<int32_t>()`. Any byte but 0 is a true `bool`.
  template <class T>
  requires std::is_arithmetic_v<T> T Read() {
    if constexpr (std::is_same_v<T, bool>) {
      return Read<uint8_t>() != 0;
    } else {
      T value;
      std::memcpy(&value, ReadBytes(sizeof value).data(), sizeof value);
      return value;
    }
  }
  std::span<const uint8_t> ReadBytes(size_t count) {
    if (count > Remaining()) ThrowEndOfData();
    position_ += count;
    return bytes_.subspan(position_ - count, count);
  }
  /// Seven bits a byte, the lowest first.
  uint32_t ReadVarInt();
  /// A `ReadVarInt` length, then that many bytes.
  std::string ReadString();
  /// A 32-bit count that is safe to allocate for: the remaining bytes can hold that many items.
  int ReadCount(size_t least_bytes_per_item = 1);

  size_t Position() const { return position_; }
  size_t Remaining() const { return bytes_.size() - position_; }
  bool AtEnd() const { return Remaining() == 0; }

 private:
  [[noreturn]] void ThrowEndOfData() const;

  std::span<const uint8_t> bytes_;
  size_t position_ = 0;
};

}  // namespace kestro
