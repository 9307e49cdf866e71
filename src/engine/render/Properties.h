#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"

namespace kestro {

class Texture;

/// The name of a shader property or keyword. Making one looks the name up, so keep those of hot paths.
class PropertyId {
 public:
  PropertyId() = default;
  PropertyId(std::string_view name);
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  const std::string& Name() const;
  explicit operator bool() const { return index_ != 0; }
  bool operator==(const PropertyId&) const = default;

 private:
  uint32_t index_ = 0;
};

/// Named values and keywords for shaders: those of one material, or the global ones.
class Properties {
 public:
  /// Numbers and colours are one vector, a matrix is four, and arrays are more.
  struct Value {
    PropertyId id;
    std::vector<Vec4> vectors;
    std::shared_ptr<Texture> texture;
  };

  void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
  void SetColor(PropertyId id, Color color) { SetVector(id, color.ToVec4()); }
  void SetVector(PropertyId id, Vec4 vector) { SetVectors(id, {&vector, 1}); }
  void SetVectors(PropertyId id, std::span<const Vec4> vectors);
  void SetMatrix(PropertyId id, const Mat4& matrix) { SetVectors(id, matrix.columns); }
  void SetMatrices(PropertyId id, std::span<const Mat4> matrices);
  void SetTexture(PropertyId id, std::shared_ptr<Texture> texture);
  /// Shaders see it as the vector "<name>_Tiling".
  void SetTextureTiling(PropertyId id, Vec2 scale, Vec2 offset = {});
  void SetKeyword(PropertyId keyword, bool on);

  /// Zero or null for what was never set.
  float GetFloat(PropertyId id) const { return GetVector(id).x; }
  Color GetColor(PropertyId id) const;
  Vec4 GetVector(PropertyId id) const;
  std::shared_ptr<Texture> GetTexture(PropertyId id) const;
  Vec2 TextureScale(PropertyId id) const;
  Vec2 TextureOffset(PropertyId id) const;
  bool HasKeyword(PropertyId keyword) const;

  /// Null for what was never set.
  const Value* Find(PropertyId id) const;
  std::span<const Value> Values() const { return values_; }

 protected:
  /// Takes over those of `defaults` that are not set here.
  void AddMissing(const Properties& defaults);

 private:
  Value& FindOrAdd(PropertyId id);

  std::vector<Value> values_;
  std::vector<PropertyId> keywords_;
};

}  // namespace kestro
