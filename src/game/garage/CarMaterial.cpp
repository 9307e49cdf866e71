/*
 * Gives each car its own copies of the template's materials, so painting one car leaves the others
 * alone. `WhenCreated` makes the copies, `Apply` writes the body and wheel values to them, and
 * `CheckSharedMats` swaps them into a renderer, so it has to come after creation. Plates also
 * share a count of the numbers on show, which `Pick` and `Release` keep in balance.
 */
#include "game/garage/CarMaterial.h"

#include <algorithm>
#include <unordered_map>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/math/mRandom.h"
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

namespace {

/// How many cars show each number, by plate material.
std::vector<int>& Shown(const CarMaterial::Plate& plate) {
  // The key is the template's shared material, not the car's copy, so cars of one model meet in
  // the same counts.
  static std::unordered_map<const Material*, std::vector<int>> shown;
  std::vector<int>& counts = shown[plate.mat.get()];
  // Only ever grows, since plates with the same material may differ in `numbers`.
  counts.resize(Max(counts.size(), static_cast<size_t>(plate.numbers)));
  return counts;
}

}  // namespace

void CarMaterial::Plate::Pick() {
  static const PropertyId main_id = "_Main";
  if (!mat || numbers < 1) return;
  // Gives the old number back first; otherwise a second pick would count this car twice.
  Release();
  std::vector<int>& counts = Shown(*this);
  const int fewest = *std::min_element(counts.begin(), counts.begin() + numbers);
  std::vector<int> free;
  for (int i = 0; i < numbers; ++i) {
    // Counts of 2, 1, 1 leave numbers 1 and 2 to choose from.
    if (counts[i] == fewest) free.push_back(i);
  }
  number = free[mRandom::Range(0, static_cast<int>(free.size()))];
  ++counts[number];
  if (!usedMatreial) usedMatreial = mat->Clone();
  usedMatreial->SetTextureTiling(main_id, Vec2::kOne, step * static_cast<float>(number));
}

void CarMaterial::Plate::Release() {
  // -1 means that no number is held, so a repeated release does not lower a count twice.
  if (number < 0) return;
  --Shown(*this)[number];
  number = -1;
}

void CarMaterial::WhenCreated() {
  body.Init();
  wheel.Init();
  plate.Pick();
  Apply();
}

// Without this the number would count as shown after the car is gone.
void CarMaterial::WhenDestroyed() { plate.Release(); }

void CarMaterial::Apply() {
  body.Apply();
  wheel.Apply();
}

void CarMaterial::ChangeView(bool randomColor) {
  constexpr float kDullest = 0.3f, kBrightest = 0.8f;
  body.color = randomColor ? CarColorGenerator::AnyColor() : CarColorGenerator::Generate();
  body.Mettalic = mRandom::Range(kDullest, kBrightest);
  body.Gloss = mRandom::Range(kDullest, kBrightest);
  plate.Pick();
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
      // Compares by pointer. A slot that already holds a copy no longer matches, and if body and
      // wheels share a template material, the body's copy wins.
      if (own->usedMatreial && slot == own->mat) slot = own->usedMatreial;
    }
    if (plate.usedMatreial && slot == plate.mat) slot = plate.usedMatreial;
  }
  mr.SetSharedMaterials(materials);
  return materials;
}

}  // namespace kestro
