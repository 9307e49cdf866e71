/*
 * Gives a camera a command buffer of its own and keeps it attached from frame to frame. `Restart`
 * empties the buffer of a known camera and attaches a new one only for a camera without an entry,
 * so the caller has to refill it each time.
 */
#include "game/world/decals/CameraBuffers.h"

#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"

namespace kestro {

CommandBuffer& CameraBuffers::Restart(Camera& camera, Order order) {
  for (const Entry& entry : entries_) {
    if (entry.camera != &camera) continue;
    entry.buffer->Reset();
    return *entry.buffer;
  }
  // Entries whose camera has gone are dropped here, when a new camera arrives.
  std::erase_if(entries_, [](const Entry& entry) { return !entry.camera; });
  const auto buffer = std::make_shared<CommandBuffer>("My! DeferredRenderer");
  buffer->order = static_cast<int>(order);
  camera.AttachBeforeLighting(buffer);
  entries_.push_back({camera, buffer});
  return *buffer;
}

void CameraBuffers::Detach(Camera& camera) {
  std::erase_if(entries_, [&](const Entry& entry) {
    if (entry.camera == &camera) camera.DetachBeforeLighting(entry.buffer);
    return entry.camera == &camera;
  });
}

void CameraBuffers::DetachAll() {
  for (const Entry& entry : entries_) {
    if (entry.camera) entry.camera->DetachBeforeLighting(entry.buffer);
  }
  entries_.clear();
}

}  // namespace kestro
