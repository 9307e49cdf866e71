/*
 * Queues asset loads by priority and performs them on the calling thread, either within a time
 * budget or at once when a result is read. A request enters the shared queue when it is made and
 * leaves it before its loader runs. Its outcome is kept in the request, so later reads do not load
 * again.
 */
#include "engine/assets/RequestQueue.h"

#include <algorithm>
#include <variant>

#include "engine/assets/Assets.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Timing.h"

namespace kestro::assets {
namespace {

using Asset = std::variant<std::monostate, Ref<SceneObject>, std::shared_ptr<const Model>, std::shared_ptr<Texture>,
                           std::shared_ptr<const Bytes>>;
using Loader = Asset (*)(std::string_view path);

class QueuedRequest;

/// In the order of serving. A request leaves it when it is completed or destroyed.
std::vector<QueuedRequest*>& Waiting() {
  // Never destroyed: a request may be held by something that outlives this file's statics.
  static auto& waiting = *std::make_unique<std::vector<QueuedRequest*>>().release();
  return waiting;
}

class QueuedRequest final : public Request {
 public:
  QueuedRequest(std::string_view path, int priority, Loader loader)
      : path_(path), priority_(priority), loader_(loader) {
    // Higher priorities come first and equal ones keep their order of arrival: a new 3 among 5, 3,
    // 1 goes between the 3 and the 1.
    Waiting().insert(std::ranges::upper_bound(Waiting(), priority, std::greater{}, &QueuedRequest::priority_), this);
    first_place_ = Place();
  }
  ~QueuedRequest() override { std::erase(Waiting(), this); }

  void Complete() {
    if (done_) return;
    // Marked and taken out before loading, so that a loader that reads this request again does not
    // recurse, and one that throws is not run twice.
    done_ = true;
    std::erase(Waiting(), this);
    asset_ = loader_(path_);
  }

  bool IsDone() const override { return done_; }
  // With three requests ahead at first, one left ahead gives (3 - 1) / 4 = 0.5. The added 1 keeps
  // the front of the queue below 1 until it is done, and the clamp holds 0 when later, more urgent
  // requests push it back.
  float Progress() const override { return done_ ? 1 : Clamp01((first_place_ - Place()) / (first_place_ + 1)); }
  Ref<SceneObject> GetTemplate() override { return Get<Ref<SceneObject>>(); }
  std::shared_ptr<const Model> GetModel() override { return Get<std::shared_ptr<const Model>>(); }
  std::shared_ptr<Texture> GetTexture() override { return Get<std::shared_ptr<Texture>>(); }
  std::shared_ptr<const Bytes> GetBytes() override { return Get<std::shared_ptr<const Bytes>>(); }

 private:
  template <class T>
  T Get() {
    Complete();
    // An absent file or another kind of asset gives an empty value, not an exception.
    return std::holds_alternative<T>(asset_) ? std::get<T>(asset_) : T{};
  }
  float Place() const { return static_cast<float>(std::ranges::find(Waiting(), this) - Waiting().begin()); }

  std::string path_;
  int priority_;
  Loader loader_;
  float first_place_ = 0;
  bool done_ = false;
  Asset asset_;
};

template <auto kLoad>
Asset LoadIfPresent(std::string_view path) {
  return files::DataExists(path) ? Asset(kLoad(path)) : Asset();
}

}  // namespace

std::shared_ptr<Request> RequestTemplate(std::string_view path, int priority) {
  return std::make_shared<QueuedRequest>(path, priority,
                                         [](std::string_view name) { return Asset(templates::Find(name)); });
}

std::shared_ptr<Request> RequestModel(std::string_view path, int priority) {
  return std::make_shared<QueuedRequest>(path, priority, LoadIfPresent<LoadModel>);
}

std::shared_ptr<Request> RequestTexture(std::string_view path, int priority) {
  return std::make_shared<QueuedRequest>(path, priority, LoadIfPresent<LoadTexture>);
}

std::shared_ptr<Request> RequestBytes(std::string_view path, int priority) {
  return std::make_shared<QueuedRequest>(path, priority, LoadIfPresent<LoadBytes>);
}

void ServeRequests(double budget_seconds) {
  const double start = timing::WorkClock();
  // The clock is read after each load, so even a budget of 0 serves one request, and a slow load
  // can overrun.
  while (!Waiting().empty()) {
    Waiting().front()->Complete();
    if (timing::WorkClock() - start >= budget_seconds) break;
  }
}

void DropWaitingRequests() { Waiting().clear(); }

}  // namespace kestro::assets
