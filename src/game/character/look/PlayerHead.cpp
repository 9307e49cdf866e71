/*
 * Swaps the head's materials for an empty one in every renderer below the character, and later
 * puts them back from a list of the emptied slots. SetVisibleHead lets only real changes through,
 * so Hide and Show alternate and the list holds one hiding at a time.
 */
#include "game/character/look/PlayerHead.h"

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/character/PlayerControl.h"
#include "game/core/Radurido.h"
#include "game/core/help/nHelp.h"

namespace kestro {
namespace {

/// Puts a material into one slot, and returns the one that was there.
std::shared_ptr<Material> Exchange(MeshRenderer& renderer, size_t index, std::shared_ptr<Material> material) {
  Materials materials = renderer.SharedMaterials();
  std::swap(materials[index], material);
  renderer.SetSharedMaterials(std::move(materials));
  return material;
}

}  // namespace

void PlayerHead::WhenCreated() {
  player = Object().Get<PlayerControl>();
  headTr = player->animator->Bone(HumanBone::kHead);
  SpineTr = player->animator->Bone(HumanBone::kSpine);
  // Taken once, from the pose at creation; GetRotationForCam multiplies by it to cancel that pose.
  baseHeadRot = nHelp::localRotationByTransform(*headTr, Object()).Inverse();
  // Agrees with `isHeadVisible`, which starts true.
  SetEnabled(false);
}

Quat PlayerHead::GetRotationForCam() const { return headTr->Rotation() * baseHeadRot; }

bool PlayerHead::isExists(const Material* material) const {
  // By name, since a skinned renderer draws copies of its own.
  return material && std::ranges::any_of(HideMaterials, [&](const auto& head) { return head->name == material->name; });
}

void PlayerHead::Hide() {
  const Ref<Radurido> root = Radurido::me();
  for (const Ref<MeshRenderer>& renderer : Object().GetAllBelow<MeshRenderer>(Inactive::kInclude)) {
    for (size_t index = 0; index < renderer->SharedMaterials().size(); ++index) {
      if (!isExists(renderer->SharedMaterials()[index].get())) continue;
      // Without a Radurido the slot gets null, which isExists never matches.
      wasMats.push_back({renderer, index, Exchange(*renderer, index, root ? root->materials.empty : nullptr)});
    }
  }
}

void PlayerHead::Show() {
  // The list is emptied before the loop, so skipped entries are dropped too.
  for (const HiddenSlot& slot : std::exchange(wasMats, {})) {
    // Since the hiding, the renderer may have gone or been given fewer slots.
    if (slot.renderer && slot.index < slot.renderer->SharedMaterials().size()) {
      Exchange(*slot.renderer, slot.index, slot.material);
    }
  }
}

void PlayerHead::SetVisibleHead(bool visible) {
  if (visible == isHeadVisible) return;
  visible ? Show() : Hide();
  isHeadVisible = visible;
  SetEnabled(!visible);
}

}  // namespace kestro
