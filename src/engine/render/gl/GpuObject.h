#pragma once

#include <cstdint>

namespace kestro::gl {

/// Owns one OpenGL object. It may be dropped on any thread and may outlive its context; a copy is empty.
class GpuObject {
 public:
  enum class Kind : uint8_t { kBuffer, kVertexArray, kTexture, kFramebuffer, kProgram };

  GpuObject() = default;
  explicit GpuObject(Kind kind);
  GpuObject(const GpuObject&) {}
  GpuObject(GpuObject&& other) noexcept;
  GpuObject& operator=(GpuObject&& other) noexcept;
  ~GpuObject();

  /// False when empty, or when the context that made it is gone.
  explicit operator bool() const { return name_ != 0 && context_ == current_context_; }
  uint32_t Name() const { return name_; }

  /// Deletes the objects that were dropped since the last call, and says how many.
  static int CollectGarbage();
  /// Makes every existing object empty, because its context is about to go.
  static void AbandonAll();
  /// How many objects of a kind are owned now, whether or not their context still stands.
  static int Live(Kind kind);

 private:
  static inline uint32_t current_context_ = 1;

  uint32_t name_ = 0;
  uint32_t context_ = 0;
  Kind kind_ = Kind::kBuffer;
};

}  // namespace kestro::gl
