#pragma once

namespace kestro {

/// A pickup in a race.
// TODO(races): the pickup itself, and its other kinds.
class Bonus {
 public:
  enum class BonusType { BonusMine, BonusRoket, BonusBullet, BonusAzot };
};

}  // namespace kestro
