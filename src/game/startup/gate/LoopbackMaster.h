#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace kestro {

/// Stands in for the master server while the configuration names this machine: it answers the start-up gate.
/// Of several copies of the game one holds the port and answers for all; another takes over when that one quits.
class LoopbackMaster : public Component {
 public:
  void WhenCreated() override;
  void FrameStep() override;

 private:
  class Responder;

  Transient<std::shared_ptr<Responder>> responder_;
  float next_attempt_ms_ = 0;
};

}  // namespace kestro
