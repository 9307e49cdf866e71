#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kestro {

/// Collects the fields that `BinaryReader` reads.
class BinaryWriter {
 public:
  /// The type has to be named, since it is the format: `Write<int32_t>(count)`.
  template <class T>
  requires std::is_arithmetic_v<T>
  void Write(std::type_identity_t<T> value) { WriteBytes({reinterpret_cast<const uint8_t*>(&value), sizeof value}); }
  void WriteBytes(std::span<const uint8_t> bytes);
  void WriteVarInt(uint32_t value);
  void WriteString(std::string_view text);

  const std::vector<uint8_t>& Data() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace kestro
