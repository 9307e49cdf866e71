/*
 * Turns property names into indices through one locked table that all threads share, and keeps
 * values in a list that is searched by index from the front. Setters find or append an entry and
 * replace only their part of it, so one id can hold vectors and a texture together. Getters fall
 * back to zero, null or, for a texture's scale, one.
 */
#include "engine/render/Properties.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <unordered_map>

namespace kestro {
namespace {

/// Loader threads make materials too, hence the lock.
struct NameTable {
  std::mutex mutex;
  // A deque that grows at its end leaves its strings in place, so the views that serve as keys in
  // `indices` stay valid. Entry 0 is taken from the start, as it is the index of a default-made
  // id.
  std::deque<std::string> names = {""};
  std::unordered_map<std::string_view, uint32_t> indices = {{"", 0}};
};

NameTable& Names() {
  static NameTable table;
  return table;
}

PropertyId TilingOf(PropertyId texture) { return texture.Name() + "_Tiling"; }

}  // namespace

PropertyId::PropertyId(std::string_view name) {
  NameTable& table = Names();
  const std::lock_guard lock(table.mutex);
  if (const auto found = table.indices.find(name); found != table.indices.end()) {
    index_ = found->second;
    return;
  }
  index_ = static_cast<uint32_t>(table.names.size());
  table.indices.emplace(table.names.emplace_back(name), index_);
}

const std::string& PropertyId::Name() const {
  // Another thread may be adding a name, which changes the deque's bookkeeping. The string itself
  // stays put, so the reference outlives the lock.
  const std::lock_guard lock(Names().mutex);
  return Names().names[index_];
}

void Properties::SetVectors(PropertyId id, std::span<const Vec4> vectors) {
  FindOrAdd(id).vectors.assign(vectors.begin(), vectors.end());
}

void Properties::SetMatrices(PropertyId id, std::span<const Mat4> matrices) {
  std::vector<Vec4>& vectors = FindOrAdd(id).vectors;
  vectors.clear();
  for (const Mat4& matrix : matrices) vectors.insert(vectors.end(), matrix.columns, std::end(matrix.columns));
}

void Properties::SetTexture(PropertyId id, std::shared_ptr<Texture> texture) {
  FindOrAdd(id).texture = std::move(texture);
}

void Properties::SetTextureTiling(PropertyId id, Vec2 scale, Vec2 offset) {
  SetVector(TilingOf(id), {scale.x, scale.y, offset.x, offset.y});
}

void Properties::SetKeyword(PropertyId keyword, bool on) {
  std::erase(keywords_, keyword);
  if (on) keywords_.push_back(keyword);
}

Color Properties::GetColor(PropertyId id) const {
  const Vec4 v = GetVector(id);
  return {v.x, v.y, v.z, v.w};
}

Vec4 Properties::GetVector(PropertyId id) const {
  const Value* value = Find(id);
  return value && !value->vectors.empty() ? value->vectors[0] : Vec4{};
}

std::shared_ptr<Texture> Properties::GetTexture(PropertyId id) const {
  const Value* value = Find(id);
  return value ? value->texture : nullptr;
}

Vec2 Properties::TextureScale(PropertyId id) const {
  const PropertyId tiling = TilingOf(id);
  // `GetVector` gives zero for a tiling that was never set, which would shrink the texture
  // coordinates to a point, hence the check.
  return Find(tiling) ? GetVector(tiling).XYZ().XY() : Vec2::kOne;
}

Vec2 Properties::TextureOffset(PropertyId id) const {
  const Vec4 tiling = GetVector(TilingOf(id));
  return {tiling.z, tiling.w};
}

bool Properties::HasKeyword(PropertyId keyword) const {
  return std::ranges::find(keywords_, keyword) != keywords_.end();
}

const Properties::Value* Properties::Find(PropertyId id) const {
  const auto found = std::ranges::find(values_, id, &Value::id);
  return found == values_.end() ? nullptr : &*found;
}

void Properties::AddMissing(const Properties& defaults) {
  for (const Value& value : defaults.values_) {
    // An entry counts as set even with a null texture or no vectors, so the default does not
    // replace it. Keywords are not taken over.
    if (!Find(value.id)) values_.push_back(value);
  }
}

Properties::Value& Properties::FindOrAdd(PropertyId id) {
  const auto found = std::ranges::find(values_, id, &Value::id);
  return found == values_.end() ? values_.emplace_back(Value{id}) : *found;
}

}  // namespace kestro
