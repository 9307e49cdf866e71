#pragma once

#include <vector>

#include "game/ai/spawn/SpawnPoint.h"

namespace kestro {

/// A place where somebody mills about.
class SpawnHuman : public SpawnPoint {
 public:
  enum class Famaly : uint8_t { Any, Woman, Man };

  /// Steps the points of both kinds. The first `SpawnHuman` creates it, so until then no car is parked either.
  class SpawnHumanUp : public Component {
   public:
    void FrameStep() override;
  };

  static inline std::vector<Ref<SpawnHuman>> arr;  ///< The enabled ones.
  static inline Ref<SpawnHumanUp> up;

  Famaly falamy = Famaly::Any;
  SelectType Naked = SelectType::Ignore;
  SelectType Suit{}, Worker{}, Prostitutka{};

  bool CheckFilter(Control& control) const override;
  std::vector<uint8_t> SaveIt() const override;
  void LoadIt(std::span<const uint8_t> data) override;

  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  bool IsInBand(float distance) const override { return distance > 40 && distance < 60; }
  bool Spawn() override;
};

}  // namespace kestro
