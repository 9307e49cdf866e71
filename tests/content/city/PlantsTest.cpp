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

}  // namespace
}  // namespace kestro::bake
