#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace kestro {

class InputControl;
class UiImage;
struct Sprite;

/// Shows its object on the minimap and on the full map while it is enabled.
class MiniMap_Icon : public Component {
 public:
  enum class Type { None, UserPoint, HomeImg };

  static inline std::vector<Ref<MiniMap_Icon>> arr;  ///< The enabled ones that have a picture.
  static inline Ref<MiniMap_Icon> globalUserPoint;   ///< The point that the player marks on the full map.
  static inline std::vector<Ref<MiniMap_Icon>> GlobalHomesImages;

  Type type = Type::None;
  std::shared_ptr<Sprite> spriteTexture;
  Color color = Color::kWhite;
  std::string infoText;        ///< A key or a text.
  bool ShowTextOnMap = false;  ///< The full map shows `infoText`.
  bool isNeedRotate = false;   ///< It turns with its heading.
  float DistShow = 0;          ///< Above 1, the minimap shows it only this near the camera (m).
  int order = 0;               ///< Added to the picture's depth; a marker stands over those of a lower order.
  // Both optional: what it follows in place of its own object. The first goes first.
  Ref<SceneObject> customTransfrom;
  Ref<InputControl> posFromInput;
  Ref<Component> enableDisable;  ///< Optional: a target arrow that comes and goes with it.

  Transient<Ref<UiImage>> miniMapImg, menuImg;  ///< Its markers, which the views make.

  const SceneObject& GetTr() const;
  Vec3 position() const { return GetTr().Position(); }
  Quat rotation() const { return GetTr().Rotation(); }

  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenStarted() override { Enlist(); }
  void WhenDisabled() override;
  void WhenDestroyed() override { std::erase(GlobalHomesImages, this); }

 private:
  void Enlist();
};

}  // namespace kestro
