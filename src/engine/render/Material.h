#pragma once

#include "engine/render/Shader.h"

namespace kestro {

/// A shader and its values, which start as the shader's defaults. What it lacks is taken from `render::Globals()`.
class Material : public Properties {
 public:
  explicit Material(std::shared_ptr<const Shader> shader);
  static std::shared_ptr<Material> Create(std::shared_ptr<const Shader> shader);
  /// By the shader's name: "Lit", "Unlit"...
  static std::shared_ptr<Material> Create(std::string_view shader_name);
  static std::shared_ptr<Material> Create(std::string_view shader_name, Color color,
                                          std::shared_ptr<Texture> main_texture = nullptr);
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  const std::shared_ptr<const Shader>& GetShader() const { return shader_; }
  /// Keeps the values that are set.
  void SetShader(std::shared_ptr<const Shader> shader);
  /// Whether the shader declares it.
  bool HasProperty(PropertyId id) const { return shader_->Defaults().Find(id) != nullptr; }

  /// The property "_Color".
  Color MainColor() const;
  void SetMainColor(Color color);
  /// The property "_Main".
  std::shared_ptr<Texture> MainTexture() const;
  void SetMainTexture(std::shared_ptr<Texture> texture);

  int PassCount() const { return static_cast<int>(shader_->Passes().size()); }
  const std::string& PassName(int pass) const { return shader_->Passes().at(pass).name; }
  int DrawOrder() const { return draw_order.value_or(shader_->DrawOrder()); }

  std::string name;
  std::optional<int> draw_order;  ///< In place of the shader's.
  bool two_sided = false;         ///< Back faces are drawn too.
  /// Added to each pass's polygon offset; negative pulls towards the eye, so that a face wins over one just beneath.
  float depth_offset = 0;

 private:
  std::shared_ptr<const Shader> shader_;
};

using Materials = std::vector<std::shared_ptr<Material>>;

}  // namespace kestro
