/*
 * Plays a step sound whenever one of the character's feet stops swinging forward, judged late in
 * the frame from the foot's place in the character's view.
 */
#include "game/character/sound/PlayerSound.h"

#include "engine/animation/Animator.h"
#include "game/character/PlayerControl.h"
#include "game/character/PlayerPhysics.h"
#include "game/net/NetManager.h"
#include "game/vehicles/surfaces/PhysicMaterialData.h"

namespace kestro {

bool PlayerSound::Foot::Lands(float z) {
  constexpr float kBesideBody = 0.015f;
  if (!canPlay) {
    canPlay = z < kBesideBody;
    return false;
  }
  // At 0, 0.2, 0.35 and then 0.34 m ahead, the last value is no longer a gain, so the foot lands
  // there.
  canPlay = z <= kBesideBody || z > lastZ;
  if (canPlay) lastZ = z;
  return !canPlay;
}

void PlayerSound::Init(PlayerControl& character) {
  player = character;
  foots = {Foot{character.animator->Bone(HumanBone::kLeftFoot)}, Foot{character.animator->Bone(HumanBone::kRightFoot)}};
}

void PlayerSound::AfterFrameStep() {
  if (NetManager::lastWasServer || !player->isCanMove()) return;
  for (Foot& foot : foots) {
    if (!foot.footTr) continue;
    const Vec3 position = foot.footTr->Position();
    const float ahead = player->tr_view->PointToLocal(position).z;
    // Lands is true only beyond 0.015 m, so the power has a positive base; 0.34 m gives a volume
    // near 0.4.
    if (foot.Lands(ahead)) Step(position, std::pow(ahead, 0.85f));
  }
}

void PlayerSound::Step(Vec3 position, float volume) {
  const Ref<PhysicMaterialData> ground = player->physics->contactInfo.phMatData();
  PhysicMaterialData::Foot* steps = ground ? &ground->foot : PhysicMaterialData::defFoot();
  if (steps) steps->Play(position, volume);
}

}  // namespace kestro
