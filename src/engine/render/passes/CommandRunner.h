#pragma once

#include "engine/render/CommandBuffer.h"
#include "engine/render/gl/Drawer.h"
#include "engine/render/passes/View.h"

namespace kestro {

/// One run of a command buffer.
class CommandRunner {
 public:
  /// `surface` is the buffers of the camera that runs it, if one does.
  CommandRunner(gl::Drawer& drawer, const View& view, const gl::Attachments& surface = {});

  /// It leaves the drawer with whatever target and view the commands set.
  void Run(const CommandBuffer& buffer, const gl::Attachments& first_target);

 private:
  void Do(const CommandBuffer::Temporary& command);
  void Do(const CommandBuffer::Release& command);
  void Do(const CommandBuffer::Copying& command);
  void Do(const CommandBuffer::Targets& command);
  void Do(const CommandBuffer::Viewport& command);
  void Do(const CommandBuffer::Clearing& command);
  void Do(const CommandBuffer::Matrices& command);
  void Do(const CommandBuffer::Drawing& command);
  void Do(const CommandBuffer::Keyword& command);
  void Do(const Properties::Value& command);

  /// Empty for a target that does not exist.
  gl::Attachments Resolve(const DrawTarget& target) const;
  /// Binds the target and the viewport if they changed. False without a target.
  bool Prepare();

  gl::Drawer& drawer_;
  View view_;
  gl::Attachments surface_;
  gl::Attachments target_;
  std::optional<Rect> viewport_;
  bool bound_ = false;
  std::vector<std::pair<PropertyId, std::shared_ptr<RenderTexture>>> temporaries_;
};

}  // namespace kestro
