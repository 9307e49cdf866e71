/*
 * Skins a mesh in its shader by turning the bones into matrices and handing them to the materials,
 * less often for distant or quietly seated characters. Each frame UpdateManual marks a new pose as
 * due once the interval since the last upload has passed. The upload normally waits for
 * BeforeCameraRenders, so a mesh out of sight keeps its pose due and costs no uploads. Motion blur
 * is drawn by a sibling copy of the mesh, which gets the same bones in the same upload.
 */
#include "game/character/look/Anim2Shader.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Timing.h"
#include "game/character/PlayerControl.h"
#include "game/character/cars/PlayerInCar.h"
#include "game/character/ik/PlayerIK.h"
#include "game/character/look/PlayerMaterial.h"
#include "game/core/Radurido.h"
#include "game/core/time/nTime.h"
#include "game/startup/Platform.h"
#include "game/startup/settings/SettingsQuality.h"
#include "game/startup/settings/SettingsRender.h"

namespace kestro {

namespace {

constexpr float kMotionBlurRange = 15;

/// Sitting still in a car, so that a pose a second will do.
bool SitsStill(const Ref<Control>& actor) {
  const Ref<PlayerControl> character = actor.As<PlayerControl>();
  if (!character || !character->parent_control || character->isInputFromUser()) return false;
  // AnimCarPeresadka keeps a cap in this list while its clip plays, so a body that changes seats
  // is not taken for a still one.
  const bool changes_seat = !character->player_ik->max_weidth.empty();
  return character->InCar->carState() == PlayerInCar::CarState::InCar && !changes_seat;
}

}  // namespace

void Anim2Shader::WhenEnabled() {
  instances.emplace_back(this);
  control = Object().GetAbove<Control>();
  upload_due_ = true;
}

void Anim2Shader::WhenDisabled() {
  std::erase(instances, this);
  // The copy hangs under the parent, not under this object, so it has to be removed explicitly.
  SetMotionBlurUsed(false);
}

void Anim2Shader::InitMaterials(MeshRenderer* renderer) {
  if (!renderer) return;
  if (const Ref<PlayerMaterial> clothes = Object().GetAbove<PlayerMaterial>()) clothes->Apply();
  // The renderer's materials may lack the current bones, so a pose is due whatever the interval.
  upload_due_ = true;
}

void Anim2Shader::UpdateManual() {
  if (!meshRender->WasVisible()) {
    if (meshRendererMotionBlur) meshRendererMotionBlur->Object().SetActive(false);
  } else if (upload_due_ && due_since_picture_ < timing::PictureCount()) {
    UploadPose();  // Only its shadow is in the picture.
  }
  // Asked for even when a pose is already due, because the call also keeps track of how long the
  // character has sat still.
  const float interval = UploadInterval();
  if (upload_due_ || nTime::GameThisFrame - lastTimeUp < interval) return;
  upload_due_ = true;
  due_since_picture_ = timing::PictureCount();
  if (meshRender->WasVisible()) ApplyMotionBlur(control ? control->distToCam : 0);
}

/// In ms.
float Anim2Shader::UploadInterval() {
  constexpr float kFullRateRange = 20, kMsPerMetre = 10, kLongestOnFoot = 300, kSettlingTime = 1500, kSeated = 1000;
  const float distance = control ? control->distToCam : 0;
  if (!SitsStill(control)) {
    // 0 stands for not sitting still, so any interruption starts the 1.5 s of settling again.
    SkipByInCarModeStartTime = 0;
  } else if (SkipByInCarModeStartTime == 0) {
    SkipByInCarModeStartTime = nTime::GameThisFrame;
  } else if (nTime::GameThisFrame - SkipByInCarModeStartTime > kSettlingTime) {
    // At 30 m this gives 1000 + 300 = 1300 ms.
    return kSeated + distance * kMsPerMetre;
  }
  // Up to 20 m the interval is 0, which allows an upload every frame; at 35 m it is 150 ms, and
  // from 50 m on it stays at 300 ms.
  return Clamp((distance - kFullRateRange) * kMsPerMetre, 0, kLongestOnFoot);
}

void Anim2Shader::BeforeCameraRenders(Camera&) {
  if (upload_due_) UploadPose();
}

void Anim2Shader::UploadPose() {
  static const PropertyId kOneBone = ONE_BONE_PER_VERTEX;
  // Cleared here so that further cameras in the same frame reuse this pose.
  upload_due_ = false;
  lastTimeUp = nTime::GameThisFrame;
  ReadBones();
  const bool one_bone = !WantsFourBones();
  for (const std::shared_ptr<Material>& material : meshRender->OwnMaterials()) {
    if (!material) continue;
    material->SetKeyword(kOneBone, one_bone);
    GiveBonesTo(*material);
  }
  if (meshRendererMotionBlur) GiveBonesTo(*meshRendererMotionBlur->OwnMaterial());
}

void Anim2Shader::ReadBones() {
  bones_mats.resize(bones.size());
  bones_vec.resize(bones.size() * 3);
  const Mat4 to_local = Object().WorldToLocal();
  for (size_t i = 0; i < bones.size(); ++i) {
    // A missing bone is skipped but keeps its slot, so the bones after it stay at their indices.
    if (!bones[i]) continue;
    // Read from the right: the bind pose takes a vertex into the bone's space, the bone takes it
    // to the world, and to_local brings it into this object's space. bindPoses needs an entry for
    // each bone.
    const Mat4& skin = bones_mats[i] = to_local * bones[i]->LocalToWorld() * bindPoses[i];
    // The same transform packed into three vectors, with a part of the translation in each w; bone
    // 2 fills vectors 6 to 8.
    for (int axis = 0; axis < 3; ++axis) bones_vec[i * 3 + axis] = Extend(skin.columns[axis].XYZ(), skin(axis, 3));
  }
}

void Anim2Shader::GiveBonesTo(Material& material) const {
  static const PropertyId kMatrices = "bones", kVectors = "bones_vec";
  material.SetMatrices(kMatrices, bones_mats);
  if (!Platform::isOS()) material.SetVectors(kVectors, bones_vec);
}

bool Anim2Shader::WantsFourBones() const {
  constexpr float kRangeAtLowestQuality = 8;
  if (!control) return true;
  // Seated characters and distant ones make do with one bone per vertex; a quality factor of 3
  // would move the limit to 24 m.
  if (control->parent_control || control->distToCam > kRangeAtLowestQuality * SettingsQuality::type_1_to_3())
    return false;
  return SettingsQuality::type != SettingsQuality::Types::Fastest ||
         (control->isInputFromUser() && !Platform::isAndroid());
}

void Anim2Shader::ApplyMotionBlur(float dist2Cam) {
  const bool wanted = SettingsValues::me && SettingsValues::me->render->blur.isEnabled();
  const bool near = dist2Cam < kMotionBlurRange;
  // While blur is wanted, a copy that is out of range is only hidden, so crossing the 15 m limit
  // back and forth does not destroy and rebuild it.
  if (!wanted || near) SetMotionBlurUsed(wanted);
  if (meshRendererMotionBlur) meshRendererMotionBlur->Object().SetActive(near);
}

void Anim2Shader::SetMotionBlurUsed(bool used) {
  if (used == (meshRendererMotionBlur != nullptr)) return;
  if (!used) return std::exchange(meshRendererMotionBlur, nullptr)->Object().Destroy();
  const Ref<Radurido> root = Radurido::me();
  // Without the material no copy is made, and the next call in range tries again.
  if (!root || !root->materials.motionBlurSkining) return;
  SceneObject& copy = Object().Parent()->AddChild(Name() + "_motionBlur");
  copy.SetSiblingIndex(Object().SiblingIndex() + 1);
  meshRendererMotionBlur = copy.Add<MeshRenderer>(meshRender->SharedMesh(), root->materials.motionBlurSkining);
  meshRendererMotionBlur->shadows = ShadowCasting::kOff;
  meshRendererMotionBlur->receives_shadows = false;
  meshRendererMotionBlur->local_bounds = meshRender->local_bounds;
}

void Anim2Shaders::FrameStep() {
  for (const Ref<Anim2Shader>& skin : Anim2Shader::instances) skin->UpdateManual();
}

}  // namespace kestro
