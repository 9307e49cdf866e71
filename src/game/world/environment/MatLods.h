#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace kestro {

class Material;
class Shader;

/// A developer's tool: a row of buttons that swap the shaders of registered materials for cheaper ones.
class MatLods : public Component {
 public:
  enum class Type { Hi, Med, Low, ExtraLow, NULL_ };

  /// A family of shaders, and the materials that follow it.
  struct ShaderItem {
    struct MatWithCopy {
      std::weak_ptr<Material> baseMat;
      std::shared_ptr<Material> copyedMat;
    };

    std::shared_ptr<const Shader> hi;                  ///< Identifies the family.
    std::shared_ptr<const Shader> med, low, extraLow;  ///< A missing one falls back to the next finer.
    std::vector<MatWithCopy> matsWithCopy;
    std::vector<std::weak_ptr<Material>> mats;

    std::shared_ptr<const Shader> GetByType() const;
    void UpAllMats();
  };

  static inline Ref<MatLods> me;
  static inline Type curType = Type::Hi;

  float guiY = 150;  ///< The top of the buttons (pixels).
  std::vector<ShaderItem> items;

  static void SetType(Type type);
  /// Makes the material follow its family; or, with `needCopyMat`, returns a copy that does.
  static std::shared_ptr<Material> AddMat(const std::shared_ptr<Material>& material, bool needCopyMat);
  /// Null for a shader of no family.
  static std::shared_ptr<const Shader> FindOptShader(const std::shared_ptr<const Shader>& hiShader);

  void WhenEnabled() override { me = this; }
  void GuiPass() override;

 private:
  static ShaderItem* FamilyOf(const std::shared_ptr<const Shader>& hiShader);
};

}  // namespace kestro
