#pragma once

#include <memory>
#include <vector>

#include "engine/math/Mat4.h"
#include "engine/scene/Component.h"

namespace kestro {

class Control;
class Material;
class MeshRenderer;

/// Skins one mesh in the vertex shader, by giving its materials the bones: less often, and more coarsely, far away.
class Anim2Shader : public Component {
 public:
  static constexpr const char* ONE_BONE_PER_VERTEX = "ONE_BONE_PER_VERTEX";
  static inline std::vector<Ref<Anim2Shader>> instances;  ///< The enabled ones.

  // Set by the template.
  Ref<MeshRenderer> meshRender;  ///< On this object.
  Ref<SceneObject> RootBone;
  std::vector<Ref<SceneObject>> bones;  ///< In the order of the mesh's bone indices; some may be missing.
  std::vector<Mat4> bindPoses;          ///< For each bone: from the mesh's space to the bone's.

  /// The renderer has been given other materials.
  void InitMaterials(MeshRenderer* renderer);
  /// Decides whether the next picture gets a fresh pose.
  void UpdateManual();

  void WhenEnabled() override;
  void WhenDisabled() override;
  /// The bones are read here, so that the skin shows this frame's final pose and frames without a picture cost nothing.
  void BeforeCameraRenders(Camera&) override;

 private:
  float UploadInterval();
  void ReadBones();
  void UploadPose();
  void GiveBonesTo(Material& material) const;
  bool WantsFourBones() const;
  void SetMotionBlurUsed(bool used);
  void ApplyMotionBlur(float dist2Cam);

  Ref<Control> control;
  Ref<MeshRenderer> meshRendererMotionBlur;  ///< A copy that draws the motion blur.
  std::vector<Mat4> bones_mats;
  std::vector<Vec4> bones_vec;  ///< The same matrices, in three vectors each.
  bool upload_due_ = true;
  int64_t due_since_picture_ = 0;
  float lastTimeUp = 0;                ///< Game time (ms).
  float SkipByInCarModeStartTime = 0;  ///< Since when the character has been sitting still (game ms).
};

/// Updates every skinned mesh of the scene.
class Anim2Shaders : public Component {
 public:
  void FrameStep() override;
};

}  // namespace kestro
