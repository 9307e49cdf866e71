#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"

namespace kestro {

class Camera;
class CommandBuffer;

/// One command buffer for each deferred camera, which runs before that camera's lighting.
class CameraBuffers {
 public:
  /// Who draws over whom.
  enum class Order { kDecals, kTyreMarks };

  /// The camera's buffer, emptied; it is made and attached if it is new.
  CommandBuffer& Restart(Camera& camera, Order order);
  void Detach(Camera& camera);
  void DetachAll();

 private:
  struct Entry {
    Ref<Camera> camera;
    std::shared_ptr<CommandBuffer> buffer;
  };

  std::vector<Entry> entries_;
};

}  // namespace kestro
