#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace kestro {

class DistanceWorker;
class ImposterJob;
class MeshRenderer;

/// Shows a static object while its visual density passes, and lets an impostor stand in for a large one.
class Distance : public Component {
 public:
  enum class Side { Up, Down, Left, Right, Forward, Back, Count };
  /// `Auto` gives an impostor to an object with a face of 10 m² or more.
  enum class ImposterType { Auto, Use, NotUse };

  // Set these before the object first becomes active.
  std::array<float, 6> distances = {};   ///< Face areas at scale 1 (m²), by `Side`.
  std::vector<Ref<MeshRenderer>> lod_0;  ///< What is shown and hidden.
  std::vector<Ref<MeshRenderer>> lod_1;  ///< A coarser level, which the impostor replaces: switched off for good.
  ImposterType imposterType = ImposterType::Auto;

  Transient<std::shared_ptr<ImposterJob>> imposter_job;
  Transient<std::shared_ptr<DistanceWorker>> worker;  ///< A server has none.

  float GetValue(Side side) const { return distances.at(static_cast<size_t>(side)); }
  void SetValue(Side side, float value);
  void eventVisibleChanged(bool visible);
  void SetUseImposter(bool useImposter);

  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenDestroyed() override;

 private:
  bool WantsImposter() const;
  /// Returns how many renderers there are.
  int ShowRenderers(bool shown) const;
};

/// Marks an object that is left without a `Distance` on purpose.
class DistanceNoNeeded : public Component {};

}  // namespace kestro
