/*
 * Builds a two-triangle quad from half sizes, so 2 and 1 give a quad 4 wide and 2 high.
 */
#include "game/core/help/hGenerate.h"

#include "engine/render/Mesh.h"

namespace kestro::hGenerate {

std::shared_ptr<Mesh> CreateMesh(float width, float height) {
  constexpr float kZ = 0.01f;
  auto mesh = Mesh::Create(
      {.positions = {{-width, -height, kZ}, {width, -height, kZ}, {width, height, kZ}, {-width, height, kZ}},
       .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
       .submeshes = {{0, 2, 1, 0, 3, 2}}},
      "ScriptedMesh");
  // Normals follow from the index order above; reversing it would turn the quad round.
  mesh->ComputeNormals();
  return mesh;
}

}  // namespace kestro::hGenerate
