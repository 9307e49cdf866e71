#pragma once

#include <vector>

#include "game/ai/spawn/SpawnPoint.h"

namespace kestro {

/// A parking place.
class SpawnCar : public SpawnPoint {
 public:
  static inline std::vector<Ref<SpawnCar>> arr;  ///< The enabled ones.

  uint8_t minK = 0, maxK = 150;  ///< The car's price, in thousands of coins or in diamonds.
  SelectType sport{}, selo{}, russian{}, jip{}, kamaz{};

  bool CheckFilter(Control& control) const override;
  std::vector<uint8_t> SaveIt() const override;
  void LoadIt(std::span<const uint8_t> data) override;

  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  bool IsInBand(float distance) const override { return distance > 50 && distance < 70; }
  bool Spawn() override;
};

}  // namespace kestro
