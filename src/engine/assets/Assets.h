#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Model.h"
#include "engine/platform/Files.h"
#include "engine/scene/Ref.h"

namespace kestro {
class Texture;
}

/// Files of the data folder by path ("Models/City/Bench.glb"), each loaded once and shared. Main thread only.
namespace kestro::assets {

/// Each logs a missing or corrupt file with its path and gives nothing.
std::shared_ptr<const Model> LoadModel(std::string_view path);
/// With mipmaps, and repeating.
std::shared_ptr<Texture> LoadTexture(std::string_view path);
/// Bytes are not cached.
std::shared_ptr<const Bytes> LoadBytes(std::string_view path);
/// For a template's builder: throws when the model cannot be loaded.
const Model& RequireModel(std::string_view path);

/// A load that waits its turn, so that many are spread over frames. Reading the result of an unfinished one completes
/// it at once. A missing path ends quietly with nothing.
class Request {
 public:
  virtual ~Request() = default;

  virtual bool IsDone() const = 0;
  /// 0..1: how far it has moved up the queue.
  virtual float Progress() const = 0;
  /// Each gives nothing for a request of another kind.
  virtual Ref<SceneObject> GetTemplate() = 0;
  virtual std::shared_ptr<const Model> GetModel() = 0;
  virtual std::shared_ptr<Texture> GetTexture() = 0;
  virtual std::shared_ptr<const Bytes> GetBytes() = 0;
};

/// Higher priorities are served first, equal ones in order. A request that nobody holds any more is dropped.
std::shared_ptr<Request> RequestTemplate(std::string_view path, int priority = 0);
std::shared_ptr<Request> RequestModel(std::string_view path, int priority = 0);
std::shared_ptr<Request> RequestTexture(std::string_view path, int priority = 0);
std::shared_ptr<Request> RequestBytes(std::string_view path, int priority = 0);

/// Finishes waiting requests, about `budget_seconds` worth and at least one. The main loop calls it once a frame.
void ServeRequests(double budget_seconds = 0.004);

/// Frees the models, materials and textures that nothing else holds.
void ReleaseUnused();
/// Forgets every asset and request.
void Clear();

}  // namespace kestro::assets
