/*
 * Packs and unpacks rotations over a full turn of yaw, with pitch changing at half that rate, and
 * limits the angle lost on the way.
 */
#include <gtest/gtest.h>

#include "game/net/NetCompress.h"

namespace kestro {
namespace {

TEST(PackedRotations, KeepTheHeadingThatACarIsLeftWith) {
  EXPECT_EQ(NetCompress::Rotation::Compress(Quat::kIdentity), NetCompress::Rotation::Identity);
  for (int yaw = 0; yaw < 360; yaw += 15) {
    const Quat rotation = Quat::FromEuler(yaw / 2.f, yaw, 5);
    EXPECT_LT(AngleBetween(NetCompress::Rotation::Decompress(NetCompress::Rotation::Compress(rotation)), rotation),
              0.3f);
  }
}

}  // namespace
}  // namespace kestro
