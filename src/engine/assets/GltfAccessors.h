/*
 * Copies the numbers of a parsed glTF file out into typed vectors. A view is cut from its buffer,
 * then an accessor's layout is checked against that view once, on construction, so the copying
 * loop needs no bounds checks of its own. The reader keeps a reference and a pointer into the
 * parsed file, which must outlive it; the vectors it gives are independent copies.
 */
#pragma once

#include <tiny_gltf.h>

#include <cstring>
#include <span>
#include <stdexcept>

namespace kestro::gltf {

/// The bytes of a buffer view, checked against its buffer.
inline std::span<const uint8_t> ViewBytes(const tinygltf::Model& file, int view_index) {
  const tinygltf::BufferView& view = file.bufferViews.at(view_index);
  const std::span<const uint8_t> buffer = file.buffers.at(view.buffer).data;
  // The length is held against what is left after the offset, as the sum of the two could wrap
  // round. With 100 bytes, offset 90 and length 20, 20 exceeds the remaining 10 and it throws.
  if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
    throw std::runtime_error("a view reaches outside its buffer");
  }
  return buffer.subspan(view.byteOffset, view.byteLength);
}

/// Reads the elements of one accessor, of whatever number type, after checking that all lie inside the file.
class AccessorReader {
 public:
  AccessorReader(const tinygltf::Model& file, int index) : accessor_(file.accessors.at(index)) {
    if (accessor_.sparse.isSparse) throw std::runtime_error("sparse accessors are not supported");
    const std::span<const uint8_t> view = ViewBytes(file, accessor_.bufferView);
    const int stride = accessor_.ByteStride(file.bufferViews[accessor_.bufferView]);
    components_ = tinygltf::GetNumComponentsInType(accessor_.type);
    component_size_ = tinygltf::GetComponentSizeInBytes(accessor_.componentType);
    // The last element needs only its own bytes, not a whole stride: three elements of 12 bytes at
    // stride 16 take 2 * 16 + 12 = 44. An empty accessor is refused too, so `ReadAll` gives at
    // least one element.
    if (stride <= 0 || components_ <= 0 || component_size_ <= 0 || accessor_.count == 0 ||
        accessor_.count > view.size() || accessor_.byteOffset > view.size() ||
        (accessor_.count - 1) * stride + components_ * component_size_ > view.size() - accessor_.byteOffset) {
      throw std::runtime_error("an accessor reaches outside its view");
    }
    stride_ = stride;
    data_ = view.data() + accessor_.byteOffset;
  }

  /// `T` is made of numbers of type `Number`; those that the file lacks keep their default.
  template <class T, class Number = float>
  std::vector<T> ReadAll() const {
    constexpr size_t kNumbers = sizeof(T) / sizeof(Number);
    const size_t count = std::min<size_t>(kNumbers, components_);
    // Floats stored as floats are copied straight over; all else goes number by number through
    // `ReadInteger`, which throws for a type it does not list.
    const bool same_type = std::is_same_v<Number, float> && accessor_.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT;
    std::vector<T> elements(accessor_.count);
    for (size_t i = 0; i < elements.size(); ++i) {
      const uint8_t* source = data_ + i * stride_;
      Number numbers[kNumbers];
      for (size_t n = 0; n < count && !same_type; ++n) numbers[n] = ReadInteger<Number>(source + n * component_size_);
      std::memcpy(static_cast<void*>(&elements[i]), same_type ? static_cast<const void*>(source) : numbers,
                  count * sizeof(Number));
    }
    return elements;
  }

 private:
  template <class Number>
  Number ReadInteger(const uint8_t* source) const {
    switch (accessor_.componentType) {
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return Widen<Number, uint8_t>(source);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return Widen<Number, uint16_t>(source);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return Widen<Number, uint32_t>(source);
      default:
        throw std::runtime_error("an accessor has the wrong number type");
    }
  }

  template <class Number, class Stored>
  Number Widen(const uint8_t* source) const {
    Stored stored;
    std::memcpy(&stored, source, sizeof stored);
    // Normalized integers map their range to 0..1: byte 51 gives 51 / 255 = 0.2. For an integer
    // `Number` the stored value is taken as it is.
    if (std::is_same_v<Number, float> && accessor_.normalized) {
      return static_cast<Number>(static_cast<double>(stored) / std::numeric_limits<Stored>::max());
    }
    return static_cast<Number>(stored);
  }

  const tinygltf::Accessor& accessor_;
  const uint8_t* data_ = nullptr;
  size_t stride_ = 0;
  int components_ = 0;
  int component_size_ = 0;
};

}  // namespace kestro::gltf
