/*
 * Records drawing commands in a list, in the order of the calls, to be carried out later. Each
 * method appends one entry and draws nothing itself. The entries share ownership of the textures,
 * meshes and materials they name, which therefore live at least until the commands are forgotten.
 */
#include "engine/render/CommandBuffer.h"

namespace kestro {

void CommandBuffer::TakeTemporary(PropertyId texture, int width, int height) {
  commands_.push_back(Temporary{texture, width, height});
}

void CommandBuffer::ReleaseTemporary(PropertyId texture) { commands_.push_back(Release{texture}); }

void CommandBuffer::Copy(DrawTarget from, DrawTarget to) {
  commands_.push_back(Copying{std::move(from), std::move(to)});
}

// A single target is the same command as several, with a count of 1.
void CommandBuffer::SetTarget(DrawTarget target) { commands_.push_back(Targets{{std::move(target)}, 1}); }

void CommandBuffer::SetTargets(std::span<const SurfaceBuffer> buffers) {
  Targets command{};
  // `at` throws on a fifth buffer, before the command is recorded.
  for (SurfaceBuffer buffer : buffers) command.targets.at(command.count++) = buffer;
  commands_.push_back(std::move(command));
}

void CommandBuffer::SetViewport(Rect pixels) { commands_.push_back(Viewport{pixels}); }

void CommandBuffer::ClearTarget(std::optional<Color> color, bool depth) { commands_.push_back(Clearing{color, depth}); }

void CommandBuffer::SetMatrices(const Mat4& view, const Mat4& projection) {
  commands_.push_back(Matrices{view, projection});
}

void CommandBuffer::SetGlobalVector(PropertyId id, Vec4 vector) {
  commands_.push_back(Properties::Value{id, {vector}});
}

void CommandBuffer::SetGlobalMatrix(PropertyId id, const Mat4& matrix) {
  // The pair of pointers spans the matrix's columns, so the value holds them all as vectors.
  commands_.push_back(Properties::Value{id, {matrix.columns, std::end(matrix.columns)}});
}

void CommandBuffer::SetGlobalTexture(PropertyId id, std::shared_ptr<Texture> texture) {
  // No vectors, only the texture; a null one is recorded as well.
  commands_.push_back(Properties::Value{id, {}, std::move(texture)});
}

void CommandBuffer::SetKeyword(PropertyId keyword, bool on) { commands_.push_back(Keyword{keyword, on}); }

void CommandBuffer::DrawMesh(std::shared_ptr<const Mesh> mesh, const Mat4& local_to_world,
                             std::shared_ptr<const Material> material, int submesh, int pass) {
  // The matrix is copied now, while mesh and material are shared, so changes made to those before
  // the buffer runs are seen by it.
  if (mesh && material)
    commands_.push_back(Drawing{std::move(mesh), std::move(material), local_to_world, submesh, pass});
}

}  // namespace kestro
