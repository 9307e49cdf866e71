#include "engine/assets/Assets.h"

#include <malloc.h>
#include <stb_image.h>

#include <algorithm>
#include <map>

#include "engine/assets/GltfReader.h"
#include "engine/assets/RequestQueue.h"
#include "engine/platform/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace kestro::assets {
namespace {

constexpr Sampling kFileSampling{.anisotropy = 4};

/// A file that failed is kept as nothing, so that it is reported once.
template <class T>
using ByPath = std::map<std::string, std::shared_ptr<T>, std::less<>>;

struct Library {
  ByPath<const Model> models;
  ByPath<Texture> textures;
  std::map<gltf::MaterialDescription, std::shared_ptr<Material>> materials;
};

Library& Loaded() {
  static Library library;
  return library;
}

template <class Decode>
auto LoadFile(std::string_view path, Decode decode) {
  decltype(decode(Bytes{})) asset{};
  Guarded(Format("Cannot load {}", path), [&] {
    std::optional<Bytes> file = files::ReadData(path);
    if (!file) throw std::runtime_error("the data folder has no such file");
    asset = decode(std::move(*file));
  });
  return asset;
}

template <class T, class Decode>
std::shared_ptr<T> LoadOnce(ByPath<T>& loaded, std::string_view path, Decode decode) {
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
  return loaded.emplace(path, LoadFile(path, decode)).first->second;
}

/// Halving as it decodes, so that a picture's full size is held once, in the decoder's own rows: a large one at the
/// half size that a software rasteriser draws would otherwise stand three times over in memory for a moment.
Bitmap DecodePicture(std::span<const uint8_t> file, int halvings = 0) {
  int width = 0, height = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
      stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, nullptr, sizeof(Color8)),
      stbi_image_free);
  if (!rows) throw std::runtime_error("not a picture");
  const std::span texels(reinterpret_cast<Color8*>(rows.get()), static_cast<size_t>(width) * height);
  for (int y = 0; y < height / 2; ++y) {  // A file runs from the top row down.
    std::swap_ranges(texels.begin() + y * width, texels.begin() + (y + 1) * width,
                     texels.begin() + (height - 1 - y) * width);
  }
  if (halvings <= 0) return {width, height, {texels.begin(), texels.end()}};
  Bitmap bitmap = HalfSize(texels, width, height);
  for (int i = 1; i < halvings; ++i) bitmap = HalfSize(bitmap.pixels, bitmap.width, bitmap.height);
  return bitmap;
}

/// Only the size is read now. The file is read again when the texture is first drawn, so that the one copy of its
/// pixels is the device's.
std::shared_ptr<Texture> OpenTexture(std::span<const uint8_t> file, std::string_view path) {
  int width = 0, height = 0;
  if (!stbi_info_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, nullptr)) {
    throw std::runtime_error("not a picture");
  }
  const auto unpack = [path = std::string(path)](int halvings) {
    return LoadFile(path, [halvings](const Bytes& file) { return DecodePicture(file, halvings); });
  };
  auto texture = std::make_shared<Texture>(width, height, unpack, kFileSampling);
  texture->name = path;
  return texture;
}

std::shared_ptr<Material> SharedMaterial(const gltf::MaterialDescription& description) {
  auto& materials = Loaded().materials;
  if (const auto found = materials.find(description); found != materials.end()) return found->second;

  std::shared_ptr<Material> material = Material::Create(description.shader);
  material->name = description.name;
  material->two_sided |= description.two_sided;
  material->depth_offset = description.depth_offset;
  for (const auto& [name, v] : description.values) material->SetVector(name, {v[0], v[1], v[2], v[3]});
  for (const auto& [name, path] : description.textures) material->SetTexture(name, LoadTexture(path));
  for (const std::string& keyword : description.keywords) material->SetKeyword(keyword, true);
  if (!description.embedded_texture.empty()) {
    material->SetMainTexture(
        Texture::Create(DecodePicture(description.embedded_texture), kFileSampling, description.name));
  }
  return materials[description] = material;
}

/// A model whose parts are on show must stay, or the next request would load a second set of them.
bool HasPartsInUse(const Model& model) {
  const auto uses_within = [&](const Model::Node& node) {
    return std::ranges::count(model.nodes, node.mesh, &Model::Node::mesh);
  };
  return std::ranges::any_of(model.nodes,
                             [&](const auto& node) { return node.mesh.use_count() > uses_within(node); }) ||
         std::ranges::any_of(model.clips, [](const auto& clip) { return clip.asset.use_count() > 1; });
}

}  // namespace

std::shared_ptr<const Model> LoadModel(std::string_view path) {
  return LoadOnce(Loaded().models, path, [&](const Bytes& file) {
    const auto read_again = [path = std::string(path)] {
      std::optional<Bytes> file = files::ReadData(path);
      if (!file) throw std::runtime_error("the data folder no longer has its file");
      return std::move(*file);
    };
    return std::make_shared<const Model>(gltf::ReadModel(path, file, SharedMaterial, read_again));
  });
}

std::shared_ptr<Texture> LoadTexture(std::string_view path) {
  return LoadOnce(Loaded().textures, path, [&](const Bytes& file) { return OpenTexture(file, path); });
}

std::shared_ptr<const Bytes> LoadBytes(std::string_view path) {
  return LoadFile(path, [](Bytes file) { return std::make_shared<const Bytes>(std::move(file)); });
}

const Model& RequireModel(std::string_view path) {
  if (const std::shared_ptr<const Model> model = LoadModel(path)) return *model;
  throw std::runtime_error(Format("the model {} is needed", path));
}

void ReleaseUnused() {
  const auto unused = [](const auto& entry) { return entry.second.use_count() <= 1; };
  std::erase_if(Loaded().models,
                [&](const auto& entry) { return unused(entry) && !(entry.second && HasPartsInUse(*entry.second)); });
  std::erase_if(Loaded().materials, unused);
  std::erase_if(Loaded().textures, unused);
  // What the assets leave is scattered through the heap in small blocks, which the allocator keeps unless asked.
  malloc_trim(0);
}

void Clear() {
  DropWaitingRequests();
  Loaded() = {};
}

}  // namespace kestro::assets
