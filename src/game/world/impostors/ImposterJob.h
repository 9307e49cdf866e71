#pragma once

#include <vector>

#include "game/world/distance/DistanceManager.h"

namespace kestro {

class MeshRenderer;

/// The impostor of one object. Its worker owns it.
// TODO(impostors): the pictures; until then the object's own renderers always show.
class ImposterJob {
 public:
  ImposterJob(DistanceWorker& owner, const std::vector<Ref<MeshRenderer>>& /*renderers*/) : worker(owner) {}

  static void UpdateListForRender_WorkTr() {}
  void UpBounds() {}
  void ChangeVisible(bool /*visible*/) {
    DistanceManager::AddEvent(worker, DistanceWorker::EventType::ImposterUseFalse);
  }
  void UpdateImposter(float /*opacity*/) {}

 private:
  DistanceWorker& worker;
};

}  // namespace kestro
