/*
 * Ties a material's values to its shader and offers shortcuts for the main colour and texture. The
 * constructor and the `Create` functions all lead to `SetShader`, which fills in the shader's
 * defaults.
 */
#include "engine/render/Material.h"

namespace kestro {
namespace {

// The id is made on first use and kept, so it does not depend on the order in which files
// initialise their statics.
PropertyId ColorId() {
  static const PropertyId id = "_Color";
  return id;
}

PropertyId MainId() {
  static const PropertyId id = "_Main";
  return id;
}

}  // namespace

Material::Material(std::shared_ptr<const Shader> shader) { SetShader(std::move(shader)); }

std::shared_ptr<Material> Material::Create(std::shared_ptr<const Shader> shader) {
  return std::make_shared<Material>(std::move(shader));
}

std::shared_ptr<Material> Material::Create(std::string_view shader_name) { return Create(Shader::Find(shader_name)); }

std::shared_ptr<Material> Material::Create(std::string_view shader_name, Color color,
                                           std::shared_ptr<Texture> main_texture) {
  std::shared_ptr<Material> material = Create(shader_name);
  // Set after the constructor has filled in the defaults, so these values win over them.
  material->SetMainColor(color);
  material->SetMainTexture(std::move(main_texture));
  return material;
}

void Material::SetShader(std::shared_ptr<const Shader> shader) {
  // A null shader is replaced, because the next line and the header's methods use `shader_`
  // without a check.
  shader_ = shader ? std::move(shader) : Shader::Find("");
  AddMissing(shader_->Defaults());
}

Color Material::MainColor() const { return GetColor(ColorId()); }
void Material::SetMainColor(Color color) { SetColor(ColorId(), color); }
std::shared_ptr<Texture> Material::MainTexture() const { return GetTexture(MainId()); }
void Material::SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MainId(), std::move(texture)); }

}  // namespace kestro
