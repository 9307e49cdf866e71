#pragma once

#include <memory>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/scene/Component.h"

namespace kestro {

class Material;
class MeshRenderer;
class PlayerControl;

/// Hides a character's head from the camera that looks out of it. Enabled while the head is hidden.
class PlayerHead : public Component {
 public:
  std::vector<std::shared_ptr<Material>> HideMaterials;  ///< The head's, as the model has them.
  bool isHeadVisible = true;
  Ref<PlayerControl> player;
  Ref<SceneObject> headTr, SpineTr;

  /// Where the head faces, without its bone's rest rotation.
  Quat GetRotationForCam() const;
  void SetVisibleHead(bool visible);
  bool isExists(const Material* material) const;

  void WhenCreated() override;

 private:
  /// A material slot that has been emptied.
  struct HiddenSlot {
    Ref<MeshRenderer> renderer;
    size_t index;
    std::shared_ptr<Material> material;
  };

  void Hide();
  void Show();

  std::vector<HiddenSlot> wasMats;
  Quat baseHeadRot;
};

}  // namespace kestro
