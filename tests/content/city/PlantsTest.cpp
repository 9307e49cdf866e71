#include <gtest/gtest.h>

#include "content/bake/city/ObjectTypes.h"
#include "content/bake/toolkit/MeshBuilder.h"

namespace kestro::bake {
namespace {

// Seen from under a pine, a tier of boughs whose underside is flat lies across the picture like a ceiling, its edge a
// straight line; its boughs should climb in towards the trunk instead.
TEST(Pines, NoBoughTurnsAFlatUndersideToWhoeverStandsBeneath) {
  for (const char* name : {"Pine", "PineGrove"}) {
    SCOPED_TRACE(name);
    const MeshBuilder mesh = TypeNamed(name).build();
    int undersides = 0;
    for (const Triangle& face : mesh.triangles) {
      const float facing = mesh.FaceNormal(face).y;
      undersides += facing < -0.3f;
      EXPECT_GT(facing, -0.9f) << "at " << testing::PrintToString(mesh.FaceCenter(face));
    }
    EXPECT_GT(undersides, 0) << "the boughs have undersides to see from beneath";
  }
}

// What people under a crown see is its lower half. Turned down as its faces lie, it would take only the dim light from
// the ground, and by night stand dark wherever no lamp reaches it; light comes in between the leaves, so it turns
// mostly to the side, towards the sky round the tree.
TEST(Broadleaves, TheLowerHalfOfACrownTurnsMostlyToTheSide) {
  for (const char* name : {"StreetTree", "Oak", "Cherry", "Maple"}) {
    SCOPED_TRACE(name);
    const MeshBuilder crown = TypeNamed(name).leaves();
    const float middle = crown.GetBounds().Center().y;
    float down = 0;
    int below = 0;
    for (const Vertex& vertex : crown.vertices) {
      if (vertex.position.y >= middle) continue;
      down -= vertex.normal.y;
      ++below;
    }
    ASSERT_GT(below, 0);
    EXPECT_LT(down / below, 0.4f);
  }
}

}  // namespace
}  // namespace kestro::bake
