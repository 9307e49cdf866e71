/*
 * Creates OpenGL objects at once but puts off deleting them: a destructor only queues the name
 * under a mutex, and CollectGarbage later deletes the queue, so it has to run where the context is
 * current. AbandonAll empties the queue and moves the context number on, after which older objects
 * test false.
 */
#include "engine/render/gl/GpuObject.h"

#include <epoxy/gl.h>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace kestro::gl {
namespace {

struct Garbage {
  std::mutex mutex;
  std::vector<std::pair<GpuObject::Kind, GLuint>> objects;
};

/// Never destroyed, because static assets drop their objects after the other statics have gone.
Garbage& GetGarbage() {
  static Garbage* garbage = std::make_unique<Garbage>().release();
  return *garbage;
}

std::array<std::atomic<int>, 5> live_counts;

void Count(GpuObject::Kind kind, int change) { live_counts[static_cast<size_t>(kind)] += change; }

}  // namespace

GpuObject::GpuObject(Kind kind) : context_(current_context_), kind_(kind) {
  if (kind == Kind::kBuffer) glGenBuffers(1, &name_);
  if (kind == Kind::kVertexArray) glGenVertexArrays(1, &name_);
  if (kind == Kind::kTexture) glGenTextures(1, &name_);
  if (kind == Kind::kFramebuffer) glGenFramebuffers(1, &name_);
  if (kind == Kind::kProgram) name_ = glCreateProgram();
  // A failed creation leaves the name 0 and is not counted, which matches the destructor's early
  // return.
  if (name_ != 0) Count(kind, 1);
}

GpuObject::GpuObject(GpuObject&& other) noexcept { *this = std::move(other); }

GpuObject& GpuObject::operator=(GpuObject&& other) noexcept {
  // The swap hands the target's former object to `other`, whose destructor queues it in turn.
  std::swap(name_, other.name_);
  std::swap(context_, other.context_);
  std::swap(kind_, other.kind_);
  return *this;
}

GpuObject::~GpuObject() {
  if (name_ == 0) return;
  Count(kind_, -1);
  const std::lock_guard lock(GetGarbage().mutex);
  // A name from a gone context is not queued, because the same number may by now belong to an
  // object of the new one.
  if (*this) GetGarbage().objects.emplace_back(kind_, name_);
}

int GpuObject::CollectGarbage() {
  const std::lock_guard lock(GetGarbage().mutex);
  const int count = static_cast<int>(GetGarbage().objects.size());
  for (const auto& [kind, name] : GetGarbage().objects) {
    if (kind == Kind::kBuffer) glDeleteBuffers(1, &name);
    if (kind == Kind::kVertexArray) glDeleteVertexArrays(1, &name);
    if (kind == Kind::kTexture) glDeleteTextures(1, &name);
    if (kind == Kind::kFramebuffer) glDeleteFramebuffers(1, &name);
    if (kind == Kind::kProgram) glDeleteProgram(name);
  }
  GetGarbage().objects.clear();
  return count;
}

void GpuObject::AbandonAll() {
  const std::lock_guard lock(GetGarbage().mutex);
  GetGarbage().objects.clear();
  ++current_context_;
}

int GpuObject::Live(Kind kind) { return live_counts[static_cast<size_t>(kind)]; }

}  // namespace kestro::gl
