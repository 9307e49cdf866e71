#include "game/garage/CarMaterial.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/mRandom.h"
#include "game/garage/CarColorGenerator.h"

namespace kestro {

void CarMaterial::Mat::Init() {
  if (mat) usedMatreial = mat->Clone();
}

void CarMaterial::Mat::Apply() const {
  constexpr float kMostGloss = 0.98f;
  if (!usedMatreial) return;
  usedMatreial->SetMainColor(color);
  usedMatreial->SetFloat("_Mettalic", Mettalic);
  usedMatreial->SetFloat("_Gloss", Min(Gloss, kMostGloss));
}

void CarMaterial::WhenCreated() {
  body.Init();
  wheel.Init();
  Apply();
}

void CarMaterial::Apply() {
  body.Apply();
  wheel.Apply();
}

void CarMaterial::ChangeView(bool randomColor) {
  constexpr float kDullest = 0.3f, kBrightest = 0.8f;
  body.color = randomColor ? CarColorGenerator::AnyColor() : CarColorGenerator::Generate();
  body.Mettalic = mRandom::Range(kDullest, kBrightest);
  body.Gloss = mRandom::Range(kDullest, kBrightest);
  Apply();
}

void CarMaterial::RandomTextureIfPossible() {
  body.color = CarColorGenerator::Generate();
  Apply();
}

Materials CarMaterial::CheckSharedMats(MeshRenderer& mr) const {
  Materials materials = mr.SharedMaterials();
  for (std::shared_ptr<Material>& slot : materials) {
    for (const Mat* own : {&body, &wheel}) {
      if (own->usedMatreial && slot == own->mat) slot = own->usedMatreial;
    }
  }
  mr.SetSharedMaterials(materials);
  return materials;
}

}  // namespace kestro
