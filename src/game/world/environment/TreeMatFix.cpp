/*
 * Turns hard contacts into a damped swing: the strongest impact of a contact goes to Hit, which
 * starts a Sway routine above a threshold.
 */
#include "game/world/environment/TreeMatFix.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/core/help/nHelpPhysics.h"
#include "game/net/NetManagerTools.h"

namespace kestro {

void TreeMatFix::WhenCreated() {
  const Ref<MeshRenderer> renderer = Object().Get<MeshRenderer>();
  if (renderer && renderer->SharedMesh()) y_size = renderer->SharedMesh()->LocalBounds().Size().Length();
  // Disabling is enough to prevent swaying, since Hit asks IsActiveAndEnabled.
  if (NetManagerTools::isCommandLineArgHaveServerStr()) SetEnabled(false);
}

void TreeMatFix::WhenContactStays(const Contact& contact) {
  const nHelp::Impact impact = nHelp::GetMaxImpact(contact);
  Hit(impact.impulce, impact.point.normal);
}

void TreeMatFix::Hit(float impulse, Vec3 normal) {
  constexpr float kLeastImpulse = 600;
  if (impulse > kLeastImpulse && y_size > 0 && IsActiveAndEnabled()) StartRoutine(Sway(impulse, normal));
}

Routine TreeMatFix::Sway(float impulse, Vec3 normal) {
  constexpr float kPhaseStep = 0.1f;  // (rad a frame)
  constexpr float kDegreesPerImpulse = 0.02f;
  constexpr float kDamping = 0.98f, kFriction = 40, kRestImpulse = 10;
  // Every frame turns from this fixed rotation, so the angles do not pile up.
  const Vec3 base = Object().LocalRotation().Euler();
  const Vec3 axis = Vec3{normal.z, 0, normal.x}.Normalized();
  for (float phase = kPhaseStep;; phase += kPhaseStep) {
    Object().SetLocalRotation(Quat::FromEuler(base + axis * (std::sin(phase) * impulse * kDegreesPerImpulse / y_size)));
    // An impulse of 1000 on a `y_size` of 10 swings up to 2 degrees, then drops to 1000 * 0.98 -
    // 40 = 940. The fixed loss makes the swing end soon.
    impulse = impulse * kDamping - kFriction;
    if (impulse < kRestImpulse) co_return;
    co_await NextFrame{};
  }
}

}  // namespace kestro
