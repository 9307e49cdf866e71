#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace kestro {

class Material;
class MeshRenderer;

/// Has the mesh of its object's disabled renderer drawn into the deferred buffers, before they are lit.
class GRenderer : public Component {
 public:
  /// Which buffers it writes.
  enum class Kind { Diffuse, Normals, Diffuse_Normals };

  /// The enabled renderers by kind, in the order of filing.
  struct Arr {
    using List = std::vector<Ref<GRenderer>>;

    static inline List m_sDiffuse, m_sNormals, m_sBoth;

    static void Add(GRenderer& renderer);
    static void Remove(GRenderer& renderer);
  };

  std::shared_ptr<Material> m_Material;
  Kind m_Kind = Kind::Diffuse;
  Ref<MeshRenderer> mesh;  ///< Taken in the first frame.

  /// Takes the kind from the shader's name, which says "Diff", "Norm" or both.
  void UpKinde();

  void WhenEnabled() override { Arr::Add(*this); }
  void WhenStarted() override;
  void WhenDisabled() override { Arr::Remove(*this); }
};

}  // namespace kestro
