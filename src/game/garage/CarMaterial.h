#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/actors/RandomView.h"

namespace kestro {

class Material;
class MeshRenderer;
class Texture;

/// A car's own paint: private copies of its body's and its wheels' materials, and the values on them.
// TODO(garage): saving the look, vinyls and extra painted parts.
class CarMaterial : public Component, public RandomView {
 public:
  struct Mat {
    std::shared_ptr<Material> mat;  ///< The template's shared material; optional.
    Color color = Color::kWhite;
    float Mettalic = 0.3f;
    float Gloss = 0.6f;
    Transient<std::shared_ptr<Material>> usedMatreial;  ///< The copy that this car is drawn with.

    void Init();
    void Apply() const;
  };

  /// The number plates: one texture holds several numbers of the model side by side, and a car shows one of them.
  struct Plate {
    std::shared_ptr<Material> mat;  ///< The template's shared material; optional.
    int numbers = 1;
    Vec2 step;  ///< From one number to the next, in texture coordinates.
    Transient<std::shared_ptr<Material>> usedMatreial;
    Transient<int> number = -1;

    /// Takes a number that as few cars of the model as possible show, at random among those.
    void Pick();
    void Release();
  };

  Mat body, wheel;
  Plate plate;
  std::shared_ptr<Texture> texture;  ///< Always none: no car has a ready-made paint texture.

  void Apply();
  /// A new colour and finish, any colour at all or a likely one, and another number.
  void ChangeView(bool randomColor) override;
  /// A new likely colour with the same finish.
  void RandomTextureIfPossible();
  /// Puts this car's copies into the renderer in place of the template's materials, and returns what it now has.
  std::vector<std::shared_ptr<Material>> CheckSharedMats(MeshRenderer& mr) const;

  void WhenCreated() override;
  void WhenDestroyed() override;
};

}  // namespace kestro
