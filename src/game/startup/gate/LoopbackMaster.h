#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace kestro {

/// Stands in for the master server while the configuration names this machine: it answers the start-up gate.
/// Of several copies of the game one holds the port and answers for all; another takes over when that one quits.
class LoopbackMaster : public Component {
 public:
  /// Whether this copy of the game holds the port.
  static bool AnswersHere();

  void WhenCreated() override;
  void FrameStep() override;

 private:
  class Responder;

  static inline std::weak_ptr<Responder> answering_;  ///< Of this copy, while it lives.

  Transient<std::shared_ptr<Responder>> responder_;
  float next_attempt_ms_ = 0;
};

}  // namespace kestro
