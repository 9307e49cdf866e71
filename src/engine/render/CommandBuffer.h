#pragma once

#include <variant>

#include "engine/math/Geometry.h"
#include "engine/render/Properties.h"

namespace kestro {

class Material;
class Mesh;
class RenderTexture;

/// The surface buffers of the camera that is drawing on the deferred path.
enum class SurfaceBuffer { kAlbedo, kSpecular, kNormals, kEmission };

/// One slice of a render texture.
struct TextureSlice {
  std::shared_ptr<RenderTexture> texture;
  int slice = 0;

  bool operator==(const TextureSlice&) const = default;
};

/// Where commands draw or copy: a render texture, a slice, a temporary texture by its name, or a surface buffer.
using DrawTarget = std::variant<std::shared_ptr<RenderTexture>, TextureSlice, PropertyId, SurfaceBuffer>;

/// A list of drawing commands, run by `render::Execute` or by a camera that it is attached to.
/// Nothing is drawn while there is no target: a missing one never means the screen.
class CommandBuffer {
 public:
  static constexpr int kAllPasses = -1;

  struct Temporary {
    PropertyId name;
    int width, height;
  };
  struct Release {
    PropertyId name;
  };
  struct Copying {
    DrawTarget from, to;
  };
  struct Targets {
    std::array<DrawTarget, 4> targets;
    int count;
  };
  struct Viewport {
    Rect pixels;
  };
  struct Clearing {
    std::optional<Color> color;
    bool depth;
  };
  struct Matrices {
    Mat4 view, projection;
  };
  struct Drawing {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;
    Mat4 local_to_world;
    int submesh, pass;
  };
  struct Keyword {
    PropertyId name;
    bool on;
  };
  using Command = std::variant<Temporary, Release, Copying, Targets, Viewport, Clearing, Matrices, Drawing, Keyword,
                               Properties::Value>;

  explicit CommandBuffer(std::string buffer_name = {}) : name(std::move(buffer_name)) {}

  /// Forgets the commands.
  void Reset() { commands_.clear(); }
  const std::vector<Command>& Commands() const { return commands_; }

  /// Until it is released it is the global texture of that name. Without a size it has the camera's.
  void TakeTemporary(PropertyId texture, int width = 0, int height = 0);
  void ReleaseTemporary(PropertyId texture);
  /// Stretches to fit. A copy into a temporary texture that nothing goes on to read costs nothing.
  void Copy(DrawTarget from, DrawTarget to);
  /// With the target's own depth buffer, or the camera's for a surface buffer. The viewport becomes all of it.
  void SetTarget(DrawTarget target);
  /// Up to four, for the shader's outputs in order.
  void SetTargets(std::span<const SurfaceBuffer> buffers);
  /// From the bottom left.
  void SetViewport(Rect pixels);
  /// Only inside the viewport.
  void ClearTarget(std::optional<Color> color, bool depth);
  void SetMatrices(const Mat4& view, const Mat4& projection);
  void SetGlobalVector(PropertyId id, Vec4 vector);
  void SetGlobalMatrix(PropertyId id, const Mat4& matrix);
  void SetGlobalTexture(PropertyId id, std::shared_ptr<Texture> texture);
  void SetKeyword(PropertyId keyword, bool on);
  /// A "FORWARD" pass is lit by the sun and the ambient light, without shadows. A null mesh or material is skipped.
  void DrawMesh(std::shared_ptr<const Mesh> mesh, const Mat4& local_to_world, std::shared_ptr<const Material> material,
                int submesh = 0, int pass = kAllPasses);

  std::string name;
  int order = 0;  ///< Among a camera's buffers, the lower runs first. Set it before attaching.

 private:
  std::vector<Command> commands_;
};

}  // namespace kestro
